#include "platform/sdl/SdlTextRasterizer.h"

#include "platform/core/Log.h"
#include "platform/sdl/SdlPictureCodec.h"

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

// White glyphs whose alpha is the coverage, the lines moved apart (or together) by `lineSpacing`.
std::vector<Color32> SpacedPixels(const Texture2D& rendered, TTF_Font& font, int lineCount, float lineSpacing,
                                  int height) {
    const int width = rendered.Width();
    const int lineSkip = TTF_FontLineSkip(&font);
    std::vector<Color32> pixels(static_cast<std::size_t>(width * height), Color32{255, 255, 255, 0});
    for (int line = 0; line < lineCount; ++line) {
        // Rows counted from the top, as the lines are laid out.
        const int sourceTop = line * lineSkip;
        const int bandHeight = line + 1 < lineCount ? lineSkip : rendered.Height() - sourceTop;
        const int targetTop = static_cast<int>(std::lround(static_cast<float>(sourceTop) * lineSpacing));
        for (int row = 0; row < bandHeight; ++row) {
            const int sourceRow = rendered.Height() - 1 - (sourceTop + row);
            const int targetRow = height - 1 - (targetTop + row);
            if (sourceRow < 0 || targetRow < 0 || targetRow >= height)
                continue;
            for (int x = 0; x < width; ++x) {
                auto& target = pixels[static_cast<std::size_t>(targetRow * width + x)];
                target.a = std::max(target.a, rendered.GetPixel(x, sourceRow).a);
            }
        }
    }
    return pixels;
}

} // namespace

TTF_Font* SdlTextRasterizer::Font(bool bold, int pixelSize) {
    if (pixelSize <= 0 || !m_Session.Ready())
        return nullptr;
    auto& font = m_Fonts[{bold, pixelSize}];
    if (!font) {
        const auto& file = bold ? m_Files.bold : m_Files.regular;
        font.reset(TTF_OpenFont(file.string().c_str(), pixelSize));
        if (!font) {
            Log::Error("Could not open the font " + file.string() + ": " + TTF_GetError());
            m_Fonts.erase({bold, pixelSize});
            return nullptr;
        }
    }
    return font.get();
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
    const auto lines = WrapLines(*font, request.text, request.wrapWidth);
    int width = 0;
    for (const auto line : lines)
        width = std::max(width, LineWidth(*font, line));
    if (request.wrapWidth > 0)
        width = lines.size() > 1 || request.alignment != TextAlignment::Left
                    ? request.wrapWidth
                    : std::min(width, request.wrapWidth);
    const int lineCount = static_cast<int>(lines.size());
    return {static_cast<float>(width),
            static_cast<float>(SpacedHeight(*font, lineCount, request.lineSpacing))};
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
    auto rendered = SdlPictureCodec::ToTexture(*surface);
    if (!rendered)
        return nullptr;
    const int lineCount = (rendered->Height() - RowHeight(*font)) / TTF_FontLineSkip(font) + 1;
    const int height = SpacedHeight(*font, lineCount, request.lineSpacing);
    return std::make_shared<Texture2D>(
        rendered->Width(), height, SpacedPixels(*rendered, *font, lineCount, request.lineSpacing, height));
}

} // namespace Engine
