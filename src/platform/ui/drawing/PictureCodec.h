#pragma once

#include "platform/ui/drawing/PictureHeader.h"
#include "platform/ui/drawing/Texture2D.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

// The platform's picture decoder (PNG and JPEG through SDL_image in the real backend). A body
// that is no decodable picture gives none, never a crash.
class PictureCodec {
public:
    // Pictures wider or higher than this are refused from their header, before any pixel is
    // decoded: the app shows nothing that large, and a few bytes of header can claim gigabytes.
    static constexpr int MaxSide = 4096;

    virtual ~PictureCodec() = default;
    // Decodes now: none unless the whole picture decodes (what a download needs to tell).
    virtual std::shared_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes) = 0;
    // Reads only the header now and keeps the bytes: the texture has its size at once and decodes
    // its pixels on their first use (see Texture2D). None when the header is no picture; bytes
    // that fail to decode later give a transparent picture and a log line.
    virtual std::shared_ptr<Texture2D> DecodeOnFirstUse(std::vector<std::uint8_t> bytes) = 0;
    // The pixels of bytes whose header was read and accepted, rows bottom to top; empty unless the
    // whole picture decodes to the header's size. It logs nothing and touches nothing but what it
    // is given, so a decode queue may run it on any thread.
    virtual std::vector<Color32> DecodePixels(std::span<const std::uint8_t> bytes,
                                              const PictureHeader& header) const = 0;
};

} // namespace Engine
