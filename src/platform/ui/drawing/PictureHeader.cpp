#include "platform/ui/drawing/PictureHeader.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

constexpr std::array<std::uint8_t, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 3> JpegSignature{0xFF, 0xD8, 0xFF};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value << 8 | bytes[at + i];
    return value;
}

std::optional<PictureHeader> Sized(PictureHeader::Format format, std::uint32_t width, std::uint32_t height) {
    // PNG allows up to 2^31 - 1 per side; nothing that large is a picture this app shows.
    constexpr std::uint32_t MaxSide = 1u << 16;
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide)
        return std::nullopt;
    return PictureHeader{format, static_cast<int>(width), static_cast<int>(height)};
}

// The signature, then the IHDR chunk: length, "IHDR", width and height as 32-bit big-endian.
std::optional<PictureHeader> ReadPng(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 4> ihdr{'I', 'H', 'D', 'R'};
    if (bytes.size() < 24 || !StartsWith(bytes.subspan(12), ihdr))
        return std::nullopt;
    return Sized(PictureHeader::Format::Png, BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// Segments after the start-of-image marker, each 0xFF, a marker byte and (for most) a 16-bit
// length that counts itself, up to the first start-of-frame: precision, then height and width.
std::optional<PictureHeader> ReadJpeg(std::span<const std::uint8_t> bytes) {
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xFF)
            return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) { // fill byte before a marker
            ++at;
            continue;
        }
        at += 2;
        const bool standalone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        if (standalone)
            continue;
        if (marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size()) // end of image, or the scan
            return std::nullopt;
        const std::uint32_t length = BigEndian(bytes, at, 2);
        // Start of frame: C0..CF, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding).
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 7 > bytes.size())
                return std::nullopt;
            return Sized(PictureHeader::Format::Jpeg, BigEndian(bytes, at + 5, 2),
                         BigEndian(bytes, at + 3, 2));
        }
        if (length < 2)
            return std::nullopt;
        at += length;
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureHeader> PictureHeader::Read(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, PngSignature))
        return ReadPng(bytes);
    if (StartsWith(bytes, JpegSignature))
        return ReadJpeg(bytes);
    return std::nullopt;
}

} // namespace Engine
