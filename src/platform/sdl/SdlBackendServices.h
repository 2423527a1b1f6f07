#pragma once

#include "platform/scene/World.h"

namespace Engine {

// The services every SDL run gives the world: fonts (SDL_ttf), the picture decoder (SDL_image)
// and the painter of pictures away from the screen, all doing no work until first asked.
class SdlBackendServices {
public:
    static void Install(World& world);
};

} // namespace Engine
