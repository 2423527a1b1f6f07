#pragma once

#include <string>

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

} // namespace Engine
