#pragma once

#include "platform/core/Color.h"

namespace Engine {

// The tints a selectable control shows on its target graphic, multiplied with the graphic's own
// colour, and how long a change of tint fades.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 0.5f};
    float fadeDuration = 0.1f;

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

} // namespace Engine
