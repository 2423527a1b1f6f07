#pragma once

#include "platform/ui/Texture2D.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Engine {

// The platform's picture decoder (PNG and JPEG through SDL_image in the real backend). A body
// that is no decodable picture gives none, never a crash.
class PictureCodec {
public:
    virtual ~PictureCodec() = default;
    virtual std::shared_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes) = 0;
};

} // namespace Engine
