#pragma once

#include <cstdint>

namespace Engine {

// Four 8-bit channels, the form vertex colours take on their way to the renderer.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

} // namespace Engine
