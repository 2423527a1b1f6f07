#pragma once

#include "platform/core/Notification.h"
#include "platform/scene/FrameSystem.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;
class World;

enum class LoadSceneMode { Single, Additive };

// The app's scenes by name and build index, each a builder function that fills a fresh scene.
// Loads and unloads are asked for at any time and carried out at the start of the next frame, so
// a component may ask to leave its own scene; a single load unloads every loaded scene except the
// persistent one first. sceneLoaded is raised after a scene is built and its objects are awake.
class SceneManager final : public FrameSystem {
public:
    using Builder = std::function<void(Scene&)>;

    // The world's scene manager, created and added to its frame on first use.
    static SceneManager& Current();

    // Registers a scene; its build index is the number of scenes registered before it.
    int AddScene(std::string name, Builder builder);

    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads the first loaded scene of that name.
    void UnloadScene(std::string_view name);

    Notification<Scene&> sceneLoaded;

    void RunPhase(FramePhase phase) override;
    bool NeedsFrame() const override { return !m_Pending.empty(); }

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    struct Request {
        int buildIndex; // -1 for an unload
        LoadSceneMode mode;
        std::string unloadName;
    };

    void Load(World& world, int buildIndex, LoadSceneMode mode);
    static void Unload(World& world, std::string_view name);

    std::vector<Entry> m_Scenes;
    std::vector<Request> m_Pending;
};

} // namespace Engine
