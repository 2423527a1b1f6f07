#include "platform/sdl/SdlTextRasterizer.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

namespace {

int WrappedAlign(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Center:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Left:
        break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

bool IsDelimiter(char c) {
    return c == ' ' || c == '\t';
}

// Byte length of the first `count` UTF-8 characters of `text`.
std::size_t BytesOfCharacters(std::string_view text, int count) {
    std::size_t bytes = 0;
    for (int i = 0; i < count && bytes < text.size(); ++i) {
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
            ++bytes;
    }
    return bytes;
}

std::string_view TrimTrailing(std::string_view text) {
    while (!text.empty() && (IsDelimiter(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

int RowHeight(TTF_Font& font) {
    return std::max(TTF_FontHeight(&font), TTF_FontLineSkip(&font));
}

// White glyphs whose alpha is the coverage, rows bottom to top, the lines moved apart (or
// together) by `lineSpacing`. One pass straight from SDL_ttf's ARGB surface.
std::vector<Color32> SpacedPixels(const SDL_Surface& rendered, TTF_Font& font, int lineCount,
                                  float lineSpacing, int height) {
    const int width = rendered.w;
    const int lineSkip = TTF_FontLineSkip(&font);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                Color32{255, 255, 255, 0});
    const std::uint32_t alphaMask = rendered.format->Amask;
    const int alphaShift = rendered.format->Ashift;
    for (int sourceRow = 0; sourceRow < rendered.h; ++sourceRow) {
        // Rows counted from the top, as the lines are laid out; the last line keeps its descent.
        const int line = std::min(sourceRow / lineSkip, lineCount - 1);
        const int lineTop = static_cast<int>(std::lround(static_cast<float>(line * lineSkip) * lineSpacing));
        const int targetFromTop = lineTop + sourceRow - line * lineSkip;
        if (targetFromTop < 0 || targetFromTop >= height)
            continue;
        const auto* source = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(rendered.pixels) + sourceRow * rendered.pitch);
        Color32* target =
            &pixels[static_cast<std::size_t>(height - 1 - targetFromTop) * static_cast<std::size_t>(width)];
        for (int x = 0; x < width; ++x) {
            const auto alpha = static_cast<std::uint8_t>((source[x] & alphaMask) >> alphaShift);
            target[x].a = std::max(target[x].a, alpha);
        }
    }
    return pixels;
}

} // namespace

TTF_Font* SdlTextRasterizer::Font(bool bold, int pixelSize) {
    if (pixelSize <= 0 || !m_Session.Ready())
        return nullptr;
    if (const auto open = m_Fonts.find({bold, pixelSize}); open != m_Fonts.end())
        return open->second.get();
    const auto bytes = FontBytes(bold);
    if (bytes.empty())
        return nullptr;
    TtfFontPtr font(
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize));
    if (!font) {
        Log::Error("Could not open the font " + (bold ? m_Files.bold : m_Files.regular).string() + ": " +
                   TTF_GetError());
        return nullptr;
    }
    return m_Fonts.emplace(std::pair{bold, pixelSize}, std::move(font)).first->second.get();
}

std::span<const std::uint8_t> SdlTextRasterizer::FontBytes(bool bold) {
    if (const auto mapped = m_FontBytes.find(bold); mapped != m_FontBytes.end())
        return mapped->second.Bytes();
    const auto& file = bold ? m_Files.bold : m_Files.regular;
    MappedFile mapped(file);
    if (mapped.Empty() || mapped.Bytes().size() > static_cast<std::size_t>(INT32_MAX)) {
        Log::Error("Could not read the font " + file.string());
        // A file that cannot be read is remembered as empty, so it is reported once.
        mapped = MappedFile();
    }
    return m_FontBytes.emplace(bold, std::move(mapped)).first->second.Bytes();
}

std::vector<std::string_view> SdlTextRasterizer::WrapLines(TTF_Font& font, std::string_view text,
                                                           int wrapWidth) const {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (wrapWidth <= 0) {
            lines.push_back(TrimTrailing(paragraph));
        } else {
            do {
                int extent = 0;
                int count = 0;
                const std::string piece(paragraph);
                TTF_MeasureUTF8(&font, piece.c_str(), wrapWidth, &extent, &count);
                std::size_t cut = BytesOfCharacters(paragraph, std::max(count, 1));
                if (cut < paragraph.size()) {
                    std::size_t space = cut;
                    while (space > 0 && !IsDelimiter(paragraph[space]))
                        --space;
                    if (space > 0)
                        cut = space;
                }
                lines.push_back(TrimTrailing(paragraph.substr(0, cut)));
                paragraph.remove_prefix(cut);
                while (!paragraph.empty() && IsDelimiter(paragraph.front()))
                    paragraph.remove_prefix(1);
            } while (!paragraph.empty());
        }
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

int SdlTextRasterizer::LineWidth(TTF_Font& font, std::string_view line) const {
    int width = 0;
    int height = 0;
    const std::string text(line);
    if (!text.empty())
        TTF_SizeUTF8(&font, text.c_str(), &width, &height);
    return width;
}

int SdlTextRasterizer::SpacedHeight(TTF_Font& font, int lineCount, float lineSpacing) const {
    const float skip = static_cast<float>(TTF_FontLineSkip(&font)) * lineSpacing;
    return static_cast<int>(std::lround(static_cast<float>(lineCount - 1) * skip)) + RowHeight(font);
}

Vector2 SdlTextRasterizer::Measure(const TextRequest& request) {
    TTF_Font* font = request.text.empty() ? nullptr : Font(request.bold, request.pixelSize);
    if (!font)
        return {};
    MeasureKey key{request.text,      request.pixelSize, request.wrapWidth,
                   request.alignment, request.bold,      request.lineSpacing};
    if (const auto known = m_Measured.find(key); known != m_Measured.end())
        return known->second;
    constexpr std::size_t MaxRemembered = 1024;
    if (m_Measured.size() >= MaxRemembered)
        m_Measured.clear();
    return m_Measured.emplace(std::move(key), MeasureUncached(*font, request)).first->second;
}

Vector2 SdlTextRasterizer::MeasureUncached(TTF_Font& font, const TextRequest& request) const {
    const auto lines = WrapLines(font, request.text, request.wrapWidth);
    int width = 0;
    for (const auto line : lines)
        width = std::max(width, LineWidth(font, line));
    if (request.wrapWidth > 0)
        width = lines.size() > 1 || request.alignment != TextAlignment::Left
                    ? request.wrapWidth
                    : std::min(width, request.wrapWidth);
    const int lineCount = static_cast<int>(lines.size());
    return {static_cast<float>(width),
            static_cast<float>(SpacedHeight(font, lineCount, request.lineSpacing))};
}

std::shared_ptr<Texture2D> SdlTextRasterizer::Rasterize(const TextRequest& request) {
    TTF_Font* font = request.text.empty() ? nullptr : Font(request.bold, request.pixelSize);
    if (!font)
        return nullptr;
    TTF_SetFontWrappedAlign(font, WrappedAlign(request.alignment));
    const SdlSurfacePtr surface(
        TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(0, request.wrapWidth))));
    if (!surface) {
        Log::Error(std::string("Could not render a text: ") + TTF_GetError());
        return nullptr;
    }
    if (surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface.get()))
        return nullptr; // SDL_ttf's blended output is always 32-bit ARGB
    const int lineCount = std::max(1, (surface->h - RowHeight(*font)) / TTF_FontLineSkip(font) + 1);
    const int height = SpacedHeight(*font, lineCount, request.lineSpacing);
    return std::make_shared<Texture2D>(surface->w, height,
                                       SpacedPixels(*surface, *font, lineCount, request.lineSpacing, height));
}

} // namespace Engine
