/*
 * Finds the current world's location service; null when no world runs.
 */
#include "platform/device/LocationService.h"

#include "platform/scene/World.h"

namespace Engine {

LocationService* LocationService::Current() {
    World* world = World::Current();
    return world ? world->Service<LocationService>() : nullptr;
}

} // namespace Engine
