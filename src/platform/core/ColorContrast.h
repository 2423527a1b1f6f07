#pragma once

#include "platform/core/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine::ColorContrast {

// How bright a colour looks, from 0 (black) to 1 (white), by the sRGB formula the WCAG uses.
inline float RelativeLuminance(const Color& color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// From 1 (the same) to 21 (black on white), whichever of the two is the lighter.
inline float Ratio(const Color& a, const Color& b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The colour seen where `top`, with its alpha, is drawn over an opaque `bottom`.
inline Color Over(const Color& top, const Color& bottom) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a), top.b * a + bottom.b * (1 - a),
            1.0f};
}

// The least ratio a text needs: 4.5, or 3 for large text (24 px and up).
inline float RequiredRatio(float pixelSize) {
    return pixelSize >= 24.0f ? 3.0f : 4.5f;
}

} // namespace Engine::ColorContrast
