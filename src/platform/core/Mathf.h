/*
 * Small scalar helpers for angles, clamping and interpolation.
 */
#pragma once

namespace Engine::Mathf {

constexpr float Deg2Rad = 0.017453292f;

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float value) {
    // Equal ends return 0 to avoid dividing by zero; otherwise (10, 20, 15) gives 0.5, clamped to
    // 0 to 1.
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

} // namespace Engine::Mathf
