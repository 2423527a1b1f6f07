#pragma once

#include "platform/scene/World.h"

namespace Engine {

// The services every SDL run gives the world: fonts (SDL_ttf) and the picture decoder
// (SDL_image), both doing no work until first asked.
class SdlBackendServices {
public:
    static void Install(World& world);
};

} // namespace Engine
