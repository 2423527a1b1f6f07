/*
 * Finds the current world's Screen service; a world must be current.
 */
#include "platform/device/Screen.h"

#include "platform/scene/World.h"

namespace Engine {

Screen& Screen::Current() {
    return World::Current()->ServiceOrDefault<Screen>();
}

} // namespace Engine
