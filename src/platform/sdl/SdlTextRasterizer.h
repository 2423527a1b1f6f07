#pragma once

#include "platform/core/MappedFile.h"
#include "platform/sdl/FontFiles.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TtfSession.h"
#include "platform/ui/drawing/TextRasterizer.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace Engine {

// Text through SDL_ttf (FreeType shaping, UTF-8) in the font family content chooses (Open Sans
// until then), found among the installed fonts, with light hinting that keeps the glyphs'
// fractional advances and kerning, so letters sit evenly at phone sizes. Fonts are opened on
// first use and kept per weight and pixel size; the rasterizer keeps SDL_ttf started for as long
// as it lives. Empty text, or a font that cannot be opened, gives no texture.
//
// Lines are wrapped here (not by SDL_ttf, whose wrapping measures the rest of the text for every
// line) and drawn one by one, so measuring and drawing share one layout and a long text costs
// time linear in its length. A text texture is at most MaxSide pixels on either side: lines
// beyond that are not drawn (and a log line says so), as no renderer takes a larger texture.
class SdlTextRasterizer final : public TextRasterizer {
public:
    static constexpr int MaxSide = 16384;
    // Larger sizes are refused: no glyph that large fits a phone screen.
    static constexpr int MaxPixelSize = 2048;

    explicit SdlTextRasterizer(FontFiles files = {}, std::filesystem::path fontFolder = "/usr/share/fonts")
        : m_Files(std::move(files)), m_FontFolder(std::move(fontFolder)) {}

    std::optional<std::string> UseFont(std::string_view family) override;
    std::shared_ptr<Texture2D> Rasterize(const TextRequest& request) override;
    Vector2 Measure(const TextRequest& request) override;

private:
    struct Layout {
        std::vector<std::string_view> lines; // views into the request's text
        std::vector<int> lineWidths;
        int width = 0;
        int height = 0;
        bool cut = false; // lines beyond MaxSide were left out
    };

    TTF_Font* Font(bool bold, int pixelSize);
    // The weight's file, mapped, then opened once to see that it is a font: the reason if not.
    std::optional<std::string> Check(bool bold);
    // The weight's font file, mapped on first use; empty when it cannot be read.
    std::span<const std::uint8_t> FontBytes(bool bold);
    Layout LayoutOf(TTF_Font& font, const TextRequest& request) const;
    // The most lines whose spaced block is at most MaxSide high.
    std::size_t MaxLines(TTF_Font& font, float lineSpacing) const;
    int SpacedHeight(TTF_Font& font, std::size_t lineCount, float lineSpacing) const;

    using MeasureKey = std::tuple<std::string, int, int, TextAlignment, bool, float>;

    FontFiles m_Files;
    std::filesystem::path m_FontFolder;
    TtfSession m_Session; // declared before the fonts, so it ends after them
    // Each weight's file is mapped once; every pixel size opens from these bytes, and FreeType
    // touches only the pages of the tables and glyphs it reads.
    std::map<bool, MappedFile> m_FontBytes;
    std::map<std::pair<bool, int>, TtfFontPtr> m_Fonts;
    // Layout asks for the same sizes again and again; shaping them once is enough.
    std::map<MeasureKey, Vector2> m_Measured;
};

} // namespace Engine
