/*
 * Turns a text into a white texture whose alpha is the glyphs' coverage, or only measures it.
 * Measure and Rasterize both take an open font from Font and give it to LayoutOf, which wraps the
 * lines and sizes the block, so a measured size matches the drawn one. Fonts are opened over the
 * bytes FontBytes keeps mapped and go on reading from them, so the bytes must outlive the fonts.
 * UseFont switches the family by emptying the three caches and checking both weights of the new
 * one.
 */
#include "platform/sdl/SdlTextRasterizer.h"

#include "platform/core/Log.h"
#include "platform/sdl/TextWrapper.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

namespace {

// The larger of the two, so that neither tall glyphs nor a generous line skip are cut off in the
// last row.
int RowHeight(TTF_Font& font) {
    return std::max(TTF_FontHeight(&font), TTF_FontLineSkip(&font));
}

// Where the top of line `line` sits, in pixels from the top of the block.
int LineTop(TTF_Font& font, std::size_t line, float lineSpacing) {
    return static_cast<int>(
        std::lround(static_cast<float>(line) * static_cast<float>(TTF_FontLineSkip(&font)) * lineSpacing));
}

// How many characters, not bytes, from the start of the text fit into the width; 0 if SDL_ttf
// cannot measure it.
std::size_t FittingCharacters(TTF_Font& font, std::string_view text, int width) {
    if (text.empty())
        return 0;
    // SDL_ttf needs a terminating zero, which a view into a longer text does not have.
    const std::string terminated(text);
    int extent = 0;
    int count = 0;
    if (TTF_MeasureUTF8(&font, terminated.c_str(), width, &extent, &count) != 0)
        return 0;
    return static_cast<std::size_t>(std::max(0, count));
}

int LineWidth(TTF_Font& font, std::string_view line) {
    int width = 0;
    int height = 0;
    const std::string text(line);
    if (!text.empty())
        TTF_SizeUTF8(&font, text.c_str(), &width, &height);
    return width;
}

// Negative when a centred or right-aligned line is wider than the block; CopyCoverage then cuts
// its left side. A line of 40 in a block of 100 starts at 30 when centred and at 60 on the right.
int LineLeft(TextAlignment alignment, int blockWidth, int lineWidth) {
    switch (alignment) {
    case TextAlignment::Center:
        return (blockWidth - lineWidth) / 2;
    case TextAlignment::Right:
        return blockWidth - lineWidth;
    case TextAlignment::Left:
        break;
    }
    return 0;
}

// Takes the coverage of SDL_ttf's ARGB line into the white block (rows bottom to top) with its
// top-left corner at `left`, `top` (from the top); ink outside the block is cut off.
void CopyCoverage(const SDL_Surface& line, int left, int top, int width, int height,
                  std::vector<Color32>& pixels) {
    const std::uint32_t alphaMask = line.format->Amask;
    const int alphaShift = line.format->Ashift;
    const int firstX = std::max(0, -left);
    const int endX = std::min(line.w, width - left);
    for (int row = std::max(0, -top); row < line.h && top + row < height; ++row) {
        // Rows are stepped by the pitch in bytes, as a surface's rows may be padded.
        const auto* source = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(line.pixels) + row * line.pitch);
        // Flips the row: in a block 10 high, the topmost row goes to index 9.
        Color32* target =
            &pixels[static_cast<std::size_t>(height - 1 - (top + row)) * static_cast<std::size_t>(width)];
        // Lines moved together may overlap: each pixel keeps the stronger coverage.
        for (int x = firstX; x < endX; ++x) {
            const auto alpha = static_cast<std::uint8_t>((source[x] & alphaMask) >> alphaShift);
            target[left + x].a = std::max(target[left + x].a, alpha);
        }
    }
}

} // namespace

// The font stays owned by m_Fonts. The pointer holds while other sizes are added, as a map does
// not move its entries, but not past the next UseFont.
TTF_Font* SdlTextRasterizer::Font(bool bold, int pixelSize) {
    if (pixelSize <= 0 || pixelSize > MaxPixelSize || !m_Session.Ready())
        return nullptr;
    if (const auto open = m_Fonts.find({bold, pixelSize}); open != m_Fonts.end())
        return open->second.get();
    const auto bytes = FontBytes(bold);
    if (bytes.empty())
        return nullptr;
    // SDL reads the bytes in place without copying them; the 1 hands the stream to SDL_ttf, which
    // closes it.
    TtfFontPtr font(
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize));
    if (!font) {
        Log::Error("Could not open the font " + (bold ? m_Files.bold : m_Files.regular).string() + ": " +
                   TTF_GetError());
        return nullptr;
    }
    // Full hinting rounds every advance to whole pixels, which at phone sizes opens wide gaps
    // between some letters; light hinting keeps the outlines crisp vertically and the
    // sub-pixel advances where this SDL_ttf offers it.
#ifdef TTF_HINTING_LIGHT_SUBPIXEL
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
#else
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
#endif
    TTF_SetFontKerning(font.get(), 1);
    return m_Fonts.emplace(std::pair{bold, pixelSize}, std::move(font)).first->second.get();
}

// Returns nothing on success and otherwise a message with the reason. A family that is not found
// leaves the current fonts and caches untouched.
std::optional<std::string> SdlTextRasterizer::UseFont(std::string_view family) {
    const auto files = FontFiles::Find(family, m_FontFolder);
    if (!files)
        return FontFiles::IsFamilyName(family)
                   ? "no font family \"" + std::string(family) + "\" is installed (" +
                         FontFiles::FileName(family, "Regular") + " and " +
                         FontFiles::FileName(family, "Bold") + " under " + m_FontFolder.string() + ")"
                   : "must be a font family name: letters, digits and spaces, at most " +
                         std::to_string(FontFiles::MaxNameLength);
    // Sizes measured with the old family no longer hold. The fonts are closed before their bytes
    // are dropped, since they read from them.
    m_Measured.clear();
    m_Fonts.clear();
    m_FontBytes.clear();
    m_Files = *files;
    for (const bool bold : {false, true})
        if (auto problem = Check(bold))
            return problem;
    return std::nullopt;
}

// Opens the file at an arbitrary size just to see whether SDL_ttf accepts it. The mapping is kept
// only if it does, and FontBytes then finds it there.
std::optional<std::string> SdlTextRasterizer::Check(bool bold) {
    if (!m_Session.Ready())
        return "the font library could not start";
    const auto& file = bold ? m_Files.bold : m_Files.regular;
    MappedFile mapped(file);
    // SDL takes the length as an int, so a larger file has to be refused before the cast.
    if (mapped.Empty() || mapped.Bytes().size() > static_cast<std::size_t>(INT32_MAX))
        return "cannot read the font " + file.string();
    const auto bytes = mapped.Bytes();
    const TtfFontPtr font(
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, 16));
    if (!font)
        return "the font " + file.string() + " is broken: " + TTF_GetError();
    m_FontBytes.emplace(bold, std::move(mapped));
    return std::nullopt;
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

// Estimates the count by division, then corrects it. With rows of 20 and a skip of 20, the room is
// 16364, which gives 818 + 1 = 819 lines, 16380 pixels high. The comparison of the skip is negated
// so that a spacing that is not a number also takes the bounded way out.
std::size_t SdlTextRasterizer::MaxLines(TTF_Font& font, float lineSpacing) const {
    const float skip = static_cast<float>(TTF_FontLineSkip(&font)) * lineSpacing;
    const int room = MaxSide - RowHeight(font);
    if (room <= 0)
        return 1;
    // Lines (almost) on top of each other never fill the height; the count bounds the work.
    if (!(skip >= 1.0f))
        return MaxSide;
    auto lines = static_cast<std::size_t>(static_cast<float>(room) / skip) + 1;
    // LineTop rounds to whole pixels, so the estimate can come out slightly too high.
    while (lines > 1 && SpacedHeight(font, lines, lineSpacing) > MaxSide)
        --lines;
    return lines;
}

// Only the distances between lines are spaced; the last line adds one full row. The count must be
// at least 1, because 0 - 1 would wrap around.
int SdlTextRasterizer::SpacedHeight(TTF_Font& font, std::size_t lineCount, float lineSpacing) const {
    return LineTop(font, lineCount - 1, lineSpacing) + RowHeight(font);
}

// The lines are views into the request's text, so the layout must not outlive the request.
SdlTextRasterizer::Layout SdlTextRasterizer::LayoutOf(TTF_Font& font, const TextRequest& request) const {
    const std::size_t maxLines = MaxLines(font, request.lineSpacing);
    const TextWrapper wrapper(
        [&font](std::string_view text, int width) { return FittingCharacters(font, text, width); });
    Layout layout;
    // One line more than allowed is enough to tell that the text is too long, without wrapping the
    // rest of it.
    layout.lines = wrapper.Wrap(request.text, request.wrapWidth, maxLines + 1);
    layout.cut = layout.lines.size() > maxLines;
    if (layout.cut)
        layout.lines.resize(maxLines);
    // With a wrap width of 300, a single left-aligned line of 120 gives a block of 120, while the
    // same line centred gives 300, so that it has room to be placed in.
    int widest = 0;
    for (const std::string_view line : layout.lines) {
        layout.lineWidths.push_back(LineWidth(font, line));
        widest = std::max(widest, layout.lineWidths.back());
    }
    // A wrapped block that breaks, or that is aligned, spans the wrap width, as SDL_ttf's own
    // wrapping did.
    if (request.wrapWidth > 0)
        widest = layout.lines.size() > 1 || request.alignment != TextAlignment::Left
                     ? request.wrapWidth
                     : std::min(widest, request.wrapWidth);
    layout.width = std::min(widest, MaxSide);
    layout.height = SpacedHeight(font, layout.lines.size(), request.lineSpacing);
    return layout;
}

Vector2 SdlTextRasterizer::Measure(const TextRequest& request) {
    TTF_Font* font = request.text.empty() ? nullptr : Font(request.bold, request.pixelSize);
    if (!font)
        return {};
    // Holds every part of the request that the layout depends on. The family is not in it, which
    // is why UseFont empties this cache.
    MeasureKey key{request.text,      request.pixelSize, request.wrapWidth,
                   request.alignment, request.bold,      request.lineSpacing};
    if (const auto known = m_Measured.find(key); known != m_Measured.end())
        return known->second;
    constexpr std::size_t MaxRemembered = 1024;
    // The cache is emptied as a whole when full, which bounds its memory without tracking what was
    // used last.
    if (m_Measured.size() >= MaxRemembered)
        m_Measured.clear();
    const Layout layout = LayoutOf(*font, request);
    return m_Measured
        .emplace(std::move(key), Vector2{static_cast<float>(layout.width), static_cast<float>(layout.height)})
        .first->second;
}

// Gives null for an empty text, a font that cannot be opened, a block without area or a line that
// fails to render; a partly drawn texture is never returned.
std::shared_ptr<Texture2D> SdlTextRasterizer::Rasterize(const TextRequest& request) {
    TTF_Font* font = request.text.empty() ? nullptr : Font(request.bold, request.pixelSize);
    if (!font)
        return nullptr;
    const Layout layout = LayoutOf(*font, request);
    if (layout.width <= 0 || layout.height <= 0)
        return nullptr;
    // The block starts white and fully transparent, so CopyCoverage has only the alpha to fill in.
    std::vector<Color32> pixels(static_cast<std::size_t>(layout.width) *
                                    static_cast<std::size_t>(layout.height),
                                Color32{255, 255, 255, 0});
    // An empty line draws nothing but still counts in the index, so the lines below it keep their
    // place.
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        if (layout.lines[index].empty())
            continue;
        const std::string line(layout.lines[index]);
        const SdlSurfacePtr rendered(
            TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!rendered) {
            Log::Error(std::string("Could not render a text: ") + TTF_GetError());
            return nullptr;
        }
        // CopyCoverage reads the pixels as 32-bit words straight from memory, without locking the
        // surface.
        if (rendered->format->BytesPerPixel != 4 || SDL_MUSTLOCK(rendered.get()))
            return nullptr; // SDL_ttf's blended output is always 32-bit ARGB
        CopyCoverage(*rendered, LineLeft(request.alignment, layout.width, layout.lineWidths[index]),
                     LineTop(*font, index, request.lineSpacing), layout.width, layout.height, pixels);
    }
    if (layout.cut)
        Log::ErrorFormat("A text of more than {} lines is drawn cut to its first {}", layout.lines.size(),
                         layout.lines.size());
    return std::make_shared<Texture2D>(layout.width, layout.height, std::move(pixels));
}

} // namespace Engine
