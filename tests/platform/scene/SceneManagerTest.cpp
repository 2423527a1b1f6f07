/*
 * Checks that scene loads and unloads are queued by the SceneManager and carried out in the next
 * frame. The fixture registers two scenes, each building one object with a Marker, and listens to
 * sceneLoaded; marker and listener write into the same list, which shows the order of waking and
 * notification. The other checks look at the world's loaded scenes, the active one and the log.
 */
#include "platform/scene/SceneManager.h"

#include "support/TestWorld.h"

#include <string>
#include <vector>

namespace {

using Engine::LoadSceneMode;
using Engine::Scene;
using Engine::SceneManager;

// Notes its own wake-up and the scene it sits in.
class Marker : public Engine::Behaviour {
public:
    explicit Marker(std::vector<std::string>& calls) : m_Calls(calls) {}

protected:
    // Reads the scene's name during Awake, so the object must already belong to its scene by then.
    void Awake() override { m_Calls.push_back("Awake " + GetGameObject().GetScene().Name()); }

private:
    std::vector<std::string>& m_Calls;
};

class SceneLoading : public Testing::TestWorld {
protected:
    SceneLoading() {
        // Registration order gives the build indices, Menu 0 and Level 1. The lambda copies the
        // name pointer, which stays valid after the loop because it points to a string literal.
        for (const char* name : {"Menu", "Level"})
            manager.AddScene(name, [this, name](Scene& scene) {
                scene.CreateGameObject(std::string(name) + "Root").AddComponent<Marker>(calls);
            });
        manager.sceneLoaded.Subscribe(Engine::Action<Scene&>::Bind<&SceneLoading::OnLoaded>(*this));
    }
    void OnLoaded(Scene& scene) { calls.push_back("Loaded " + scene.Name()); }

    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (const Scene* loaded : world.LoadedScenes())
            names.push_back(loaded->Name());
        return names;
    }

    SceneManager& manager = SceneManager::Current();
    std::vector<std::string> calls;
};

TEST_F(SceneLoading, BuildIndicesFollowRegistrationOrder) {
    // Two scenes are registered already, so the next index is 2.
    EXPECT_EQ(manager.AddScene("Credits", [](Scene&) {}), 2);
    manager.LoadScene(2);
    Frames(1);
    EXPECT_EQ(world.ActiveScene().Name(), "Credits");
    EXPECT_EQ(world.ActiveScene().BuildIndex(), 2);
}

TEST_F(SceneLoading, ASingleLoadHappensNextFrameAndReplacesEveryScene) {
    Engine::GameObject& kept = scene().CreateGameObject("Kept");
    world.DontDestroyOnLoad(kept);
    // A handle is used because the load destroys this object: it then compares equal to null,
    // where a plain pointer would dangle.
    const Engine::Handle<Engine::GameObject> old = &scene().CreateGameObject("Old");

    manager.LoadScene("Level");
    EXPECT_TRUE(calls.empty());
    // The queued load must ask for a frame itself, or an idle window would sleep and never carry
    // it out.
    EXPECT_TRUE(manager.NeedsFrame());
    Frames(1);
    // The scene's objects are awake before the notification goes out.
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake Level", "Loaded Level"}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Level", "DontDestroyOnLoad"}));
    EXPECT_EQ(world.ActiveScene().Name(), "Level");
    EXPECT_EQ(old, nullptr);
    EXPECT_EQ(kept.Name(), "Kept");
}

TEST_F(SceneLoading, AdditiveLoadsAddScenesThatUnloadOnTheirOwn) {
    manager.LoadScene("Menu");
    // Both requests wait for the same frame and run in the order given: Menu replaces what was
    // loaded, then Level joins it without becoming active.
    manager.LoadScene("Level", LoadSceneMode::Additive);
    Frames(1);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu", "Level", "DontDestroyOnLoad"}));
    EXPECT_EQ(world.ActiveScene().Name(), "Menu");

    manager.UnloadScene("Menu");
    Frames(1);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Level", "DontDestroyOnLoad"}));
    // The active scene was the one unloaded, so the remaining one takes over.
    EXPECT_EQ(world.ActiveScene().Name(), "Level");
}

TEST_F(SceneLoading, UnknownScenesAreLoggedAndIgnored) {
    manager.LoadScene("Nowhere");
    manager.LoadScene(7);
    manager.UnloadScene("Nowhere");
    Frames(1);
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded because it has not been registered"));
    EXPECT_TRUE(
        log.Contains("Scene with build index 7 couldn't be loaded because it has not been registered"));
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be unloaded because it is not loaded"));
    // A refused request leaves the world as it was, with the scenes it started with.
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Main", "DontDestroyOnLoad"}));
}

} // namespace
