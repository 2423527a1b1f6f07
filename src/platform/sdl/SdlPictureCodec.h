#pragma once

#include "platform/ui/PictureCodec.h"

#include <SDL.h>
#include <filesystem>

namespace Engine {

// PNG and JPEG pictures through SDL_image. Only those two formats are decoded, recognised by
// their signatures, so downloaded bytes never reach the library's other, rarer decoders.
class SdlPictureCodec final : public PictureCodec {
public:
    std::shared_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes) override;

    // A surface's pixels as a texture (rows bottom to top); none when it cannot be converted.
    static std::shared_ptr<Texture2D> ToTexture(SDL_Surface& surface);
    // Writes the surface as a PNG file; false (and a log line) when it cannot.
    static bool WritePng(SDL_Surface& surface, const std::filesystem::path& file);
};

} // namespace Engine
