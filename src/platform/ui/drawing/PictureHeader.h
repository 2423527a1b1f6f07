#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace Engine {

// What the first bytes of an encoded picture say, without decoding it: its format (PNG or JPEG,
// recognised by their signatures) and its size in pixels (PNG's IHDR chunk, JPEG's start-of-frame
// segment). Anything else, or a header cut short, reads as none.
struct PictureHeader {
    enum class Format { Png, Jpeg };

    Format format = Format::Png;
    int width = 0;
    int height = 0;

    static std::optional<PictureHeader> Read(std::span<const std::uint8_t> bytes);
};

} // namespace Engine
