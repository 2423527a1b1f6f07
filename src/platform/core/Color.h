/*
 * A float colour with component-wise arithmetic, and conversions from packed RGB and to the 8-bit
 * Color32.
 */
#pragma once

#include "platform/core/Color32.h"
#include "platform/core/Mathf.h"

#include <cstdint>

namespace Engine {

// Four 32-bit float channels, red, green, blue, alpha, each normally 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend constexpr bool operator==(const Color&, const Color&) = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Clamped to [0, 1], scaled by 255 and truncated towards zero.
    constexpr Color32 ToColor32() const { return {Channel(r), Channel(g), Channel(b), Channel(a)}; }
    // Reads red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, ignoring higher bits:
    // 0xFF8000 gives 1, about 0.502 and 0.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    // Since t is not clamped, values outside 0 to 1 extrapolate, and channels may leave their
    // normal range.
    static constexpr Color Lerp(const Color& a, const Color& b, float t) {
        return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t),
                Mathf::Lerp(a.a, b.a, t)};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

private:
    // Clamping first keeps the product within a byte. Truncation turns 0.5 (127.5) into 127.
    static constexpr std::uint8_t Channel(float value) {
        return static_cast<std::uint8_t>(Mathf::Clamp01(value) * 255.0f);
    }
};

} // namespace Engine
