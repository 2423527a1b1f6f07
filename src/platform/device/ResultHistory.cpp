/*
 * Finds the current world's store or provides a file-backed one, whose empty path, when no default
 * place exists, keeps nothing.
 */
#include "platform/device/ResultHistory.h"

#include "platform/device/ResultHistoryFile.h"
#include "platform/scene/World.h"

namespace Engine {

ResultHistoryStore& ResultHistory::Store() {
    World& world = *World::Current();
    if (auto* store = world.Service<ResultHistoryStore>())
        return *store;
    return world.Provide<ResultHistoryStore>(
        std::make_unique<ResultHistoryFile>(ResultHistoryFile::DefaultFile().value_or("")));
}

} // namespace Engine
