#include "platform/ui/drawing/UIBehaviour.h"

#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"

namespace Engine {

UiSystem& UIBehaviour::System() {
    return UiSystem::Install(*World::Current());
}

} // namespace Engine
