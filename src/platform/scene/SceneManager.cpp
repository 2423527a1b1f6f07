/*
 * Registers scenes as a name with a builder, and loads and unloads them on request. A request is
 * only queued when made; RunPhase carries out the queue in order during the Input phase, so scenes
 * aren't replaced in the middle of the caller's work. Loading creates the scene, lets its builder
 * fill it, wakes it and then raises sceneLoaded.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace Engine {

SceneManager& SceneManager::Current() {
    World& world = *World::Current();
    if (auto* manager = world.Service<SceneManager>())
        return *manager;
    auto& manager = world.Provide(std::make_unique<SceneManager>());
    // Without this the manager would get no RunPhase calls and its requests would stay queued.
    world.AddSystem(manager);
    return manager;
}

int SceneManager::AddScene(std::string name, Builder builder) {
    m_Scenes.push_back({std::move(name), std::move(builder)});
    // The build index is the position in the list, so it follows the order of registration from 0.
    return static_cast<int>(m_Scenes.size()) - 1;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const auto found =
        std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](const Entry& e) { return e.name == name; });
    if (found == m_Scenes.end()) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        return;
    }
    // Of several scenes registered under one name, the first is loaded.
    LoadScene(static_cast<int>(found - m_Scenes.begin()), mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(m_Scenes.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been registered");
        return;
    }
    m_Pending.push_back({buildIndex, mode, {}});
}

void SceneManager::UnloadScene(std::string_view name) {
    // An index of -1 marks an unload, as LoadScene refuses negative ones. The name is looked up
    // only when the request runs, so it may name a scene whose load is still queued.
    m_Pending.push_back({-1, LoadSceneMode::Additive, std::string(name)});
}

void SceneManager::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Input || m_Pending.empty())
        return;
    World& world = *World::Current();
    // The queue is emptied before the loop, so a request made by a builder or callback waits for
    // the next Input phase.
    for (const Request& request : std::exchange(m_Pending, {})) {
        if (request.buildIndex < 0)
            Unload(world, request.unloadName);
        else
            Load(world, request.buildIndex, request.mode);
    }
}

void SceneManager::Load(World& world, int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single)
        for (Scene* loaded : world.LoadedScenes())
            if (loaded != &world.PersistentScene())
                world.UnloadScene(*loaded);
    const Entry& entry = m_Scenes[static_cast<std::size_t>(buildIndex)];
    Scene& scene = world.CreateScene(entry.name, buildIndex);
    // An additive load becomes active only when it is the one scene besides the persistent one.
    if (mode == LoadSceneMode::Single || world.LoadedScenes().size() == 2)
        world.SetActiveScene(scene);
    // The scene is made active before it is built, so after a single load a template instantiated
    // without a scene lands in it. Awake and OnEnable wait for EndBuilding, and listeners of
    // sceneLoaded hear of the scene after that.
    scene.BeginBuilding();
    entry.builder(scene);
    scene.EndBuilding();
    sceneLoaded.Raise(scene);
}

void SceneManager::Unload(World& world, std::string_view name) {
    for (Scene* loaded : world.LoadedScenes())
        if (loaded != &world.PersistentScene() && loaded->Name() == name) {
            world.UnloadScene(*loaded);
            // Stops at the first match: a scene loaded twice needs two requests.
            return;
        }
    Log::Error("Scene '" + std::string(name) + "' couldn't be unloaded because it is not loaded");
}

} // namespace Engine
