#pragma once

#include "platform/core/Vector2.h"
#include "platform/ui/drawing/Texture2D.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class TextAlignment { Left, Center, Right };

// What a text widget asks the font backend for. Sizes are in screen pixels: the widget scales
// its font size and wrap width by the canvas scale, so text stays crisp at every window size.
struct TextRequest {
    std::string text; // UTF-8
    int pixelSize = 16;
    int wrapWidth = 0; // 0: no wrapping
    TextAlignment alignment = TextAlignment::Left;
    bool bold = false;
    float lineSpacing = 1.0f; // multiple of the font's line height
    friend bool operator==(const TextRequest&, const TextRequest&) = default;
};

// Shapes and rasterises text (the SDL_ttf backend in the window and headless runs). The
// texture is white with coverage in alpha; the widget tints it with its colour.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Draws every text from now on in the named font family, opened at once; the reason (naming
    // the file) when it cannot be: not installed, unreadable or broken.
    virtual std::optional<std::string> UseFont(std::string_view family) = 0;
    virtual std::shared_ptr<Texture2D> Rasterize(const TextRequest& request) = 0;
    // Size in pixels that Rasterize would produce, without producing it.
    virtual Vector2 Measure(const TextRequest& request) = 0;
};

} // namespace Engine
