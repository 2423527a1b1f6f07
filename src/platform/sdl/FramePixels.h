#pragma once

#include "platform/core/Color.h"

#include <cstdint>
#include <vector>

namespace Engine {

// A drawn frame as plain RGBA bytes, top row first, for code that reads what the screen shows
// without touching the renderer.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at (x, y), y counted from the top; clear outside the frame.
    Color At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return Color::Clear();
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
        return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
    }
};

} // namespace Engine
