/*
 * Finds the current world's preference store and creates it on first use; a world must already be
 * current.
 */
#include "platform/device/PlayerPrefs.h"

#include "platform/scene/World.h"

namespace Engine {

PreferenceStore& PlayerPrefs::Store() {
    World& world = *World::Current();
    if (auto* store = world.Service<PreferenceStore>())
        return *store;
    return world.Provide(std::make_unique<PreferenceStore>(PreferenceStore::DefaultFile().value_or("")));
}

} // namespace Engine
