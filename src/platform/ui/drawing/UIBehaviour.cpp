/*
 * Reaches the registry through the current world, so a world must be current before any call.
 */
#include "platform/ui/drawing/UIBehaviour.h"

#include "platform/scene/World.h"
#include "platform/ui/drawing/UiSystem.h"

namespace Engine {

UiRegistry& UIBehaviour::Registry() {
    return UiSystem::Install(*World::Current()).Registry();
}

} // namespace Engine
