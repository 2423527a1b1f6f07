#pragma once

#include "platform/ui/drawing/PictureHeader.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Texture2D;

// One picture to decode as the requester and the decode queue share it. The queue reads the
// bytes and header, wherever it decodes, and fills the result and marks the job done on the main
// thread only, so the requester never sees a half-made texture.
struct PictureDecodeJob {
    std::vector<std::uint8_t> bytes;
    PictureHeader header;
    bool done = false;
    // None when the bytes did not decode to the header's size.
    std::shared_ptr<Texture2D> texture;
};

} // namespace Engine
