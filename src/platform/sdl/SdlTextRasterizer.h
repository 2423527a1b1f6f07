#pragma once

#include "platform/core/MappedFile.h"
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

struct FontFiles {
    std::filesystem::path regular = "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf";
};

// Text through SDL_ttf (FreeType shaping, UTF-8). Fonts are opened on first use and kept per
// weight and pixel size; the rasterizer keeps SDL_ttf started for as long as it lives. Empty text, or a font
// that cannot be opened, gives no texture.
class SdlTextRasterizer final : public TextRasterizer {
public:
    explicit SdlTextRasterizer(FontFiles files = {}) : m_Files(std::move(files)) {}

    std::shared_ptr<Texture2D> Rasterize(const TextRequest& request) override;
    Vector2 Measure(const TextRequest& request) override;

private:
    TTF_Font* Font(bool bold, int pixelSize);
    // The weight's font file, mapped on first use; empty when it cannot be read.
    std::span<const std::uint8_t> FontBytes(bool bold);
    Vector2 MeasureUncached(TTF_Font& font, const TextRequest& request) const;
    // The lines SDL_ttf's wrapping produces, so that measuring agrees with rasterising.
    std::vector<std::string_view> WrapLines(TTF_Font& font, std::string_view text, int wrapWidth) const;
    int LineWidth(TTF_Font& font, std::string_view line) const;
    int SpacedHeight(TTF_Font& font, int lineCount, float lineSpacing) const;

    using MeasureKey = std::tuple<std::string, int, int, TextAlignment, bool, float>;

    FontFiles m_Files;
    TtfSession m_Session; // declared before the fonts, so it ends after them
    // Each weight's file is mapped once; every pixel size opens from these bytes, and FreeType
    // touches only the pages of the tables and glyphs it reads.
    std::map<bool, MappedFile> m_FontBytes;
    std::map<std::pair<bool, int>, TtfFontPtr> m_Fonts;
    // Layout asks for the same sizes again and again; shaping them once is enough.
    std::map<MeasureKey, Vector2> m_Measured;
};

} // namespace Engine
