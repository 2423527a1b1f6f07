#include "platform/device/Screen.h"

#include "platform/scene/World.h"

namespace Engine {

Screen& Screen::Current() {
    World& world = *World::Current();
    if (Screen* screen = world.Service<Screen>())
        return *screen;
    return world.Provide(std::make_unique<Screen>());
}

} // namespace Engine
