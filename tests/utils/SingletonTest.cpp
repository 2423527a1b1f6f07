/*
 * Checks the life of two kinds of singleton: one moved to the persistent scene and kept across
 * loads, and one that belongs to its scene and goes with it. Instance finds an existing component,
 * or else makes an object from a template of the type's name or from nothing. The persistent kind
 * also destroys further copies when a copy starts or a scene brings one in. Tests hold objects
 * through handles, which turn false once the object is destroyed, and step a frame to let starts,
 * loads and destruction take effect.
 */
#include "utils/Singleton.h"

#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"
#include "utils/SceneSingleton.h"

#include <functional>

namespace Corvane::Quintara::Audio {
// The namespace matters: the error text for duplicates holds the full type name, with dots between
// its parts.
class AudioHub : public Corvane::Utils::Singleton<AudioHub> {};
class Ambience : public Corvane::Utils::SceneSingleton<Ambience> {};
} // namespace Corvane::Quintara::Audio

namespace {

using Corvane::Quintara::Audio::Ambience;
using Corvane::Quintara::Audio::AudioHub;
using Engine::GameObject;
using Engine::Handle;
using Engine::LogLevel;
using Engine::Scene;

// Compared as a whole log line, so every character counts, the double space before the dash
// included.
const std::string TooMany =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
    "Reopening the scene might fix it. Requested type: Corvane.Quintara.Audio.AudioHub";

// Two registered scenes; each test decides what the second one holds.
class Singletons : public Testing::TestWorld {
protected:
    Singletons() {
        manager.AddScene("First", [](Scene&) {});
        // fillSecond is looked up when the scene is loaded and not when it is registered, so a
        // test may replace it at any time before LoadSecond.
        manager.AddScene("Second", [this](Scene& scene) { fillSecond(scene); });
    }

    template <class T>
    T& Place(const char* name, Scene& where) {
        return where.CreateGameObject(name).AddComponent<T>();
    }
    void LoadSecond() {
        manager.LoadScene("Second");
        Frames(1);
    }
    int ErrorCount() const {
        return static_cast<int>(
            std::ranges::count_if(log.Lines(), [](const auto& l) { return l.level == LogLevel::Error; }));
    }

    // The world is a member of the base class and so exists before this initialiser asks for the
    // current manager.
    Engine::SceneManager& manager = Engine::SceneManager::Current();
    std::function<void(Scene&)> fillSecond = [](Scene&) {
    };
};

TEST_F(Singletons, CreatesAnObjectNamedAfterTheTypeThatSurvivesSceneLoads) {
    const Handle<AudioHub> hub = AudioHub::Instance();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->GetGameObject().Name(), "AudioHub");
    EXPECT_EQ(&hub->GetGameObject().GetScene(), &world.PersistentScene());
    // A second call must return the same object and not create another.
    EXPECT_EQ(AudioHub::Instance(), hub.Get());

    LoadSecond();
    ASSERT_TRUE(hub);
    EXPECT_EQ(AudioHub::Instance(), hub.Get());
    EXPECT_EQ(world.FindObjectsOfType<AudioHub>().size(), 1u);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(Singletons, ATemplateNamedAfterTheTypeIsCopiedAndNamedExactly) {
    Engine::Resources::Current().Add(Engine::ObjectTemplate("AudioHub", [this](GameObject& root) {
        root.AddComponent<AudioHub>();
        // The child shows that the whole template was copied, not just the component on its root.
        scene().CreateGameObject("Speakers", &root.GetTransform());
    }));
    const Handle<AudioHub> hub = AudioHub::Instance();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->GetGameObject().Name(), "AudioHub");
    // Found through the copy, so it hangs under the new object.
    EXPECT_NE(hub->GetTransform().Find("Speakers"), nullptr);
    LoadSecond();
    EXPECT_TRUE(hub);
}

TEST_F(Singletons, ATemplateWithoutTheComponentGivesNoneAndStaysInTheScene) {
    Engine::Resources::Current().Add(Engine::ObjectTemplate("AudioHub", [](GameObject&) {}));
    EXPECT_EQ(AudioHub::Instance(), nullptr);
    EXPECT_EQ(log.Lines().back(), (Engine::LogLine{LogLevel::Error, "Singleton instance is null"}));
    // The copied object is not cleaned up after the failure. It is left in the active scene and is
    // not moved to the persistent one.
    ASSERT_EQ(scene().RootGameObjects().size(), 1u);
    EXPECT_EQ(scene().RootGameObjects()[0]->Name(), "AudioHub");
    EXPECT_TRUE(world.PersistentScene().RootGameObjects().empty());
}

TEST_F(Singletons, WithTwoPresentTheFirstIsReturnedAndTheOtherDestroyedWhenEitherStarts) {
    // Both start orders must leave the same survivor: the component added first, even when the
    // duplicate starts before it.
    for (const bool duplicateStartsFirst : {false, true}) {
        log.Clear();
        manager.LoadScene("First");
        Frames(1);
        GameObject& first = scene().CreateGameObject("A");
        GameObject& second = scene().CreateGameObject("B");
        // Inactive objects do not start, so both components can be added first and the order of
        // starting set afterwards.
        first.SetActive(false);
        second.SetActive(false);
        const Handle<AudioHub> instance = &first.AddComponent<AudioHub>();
        const Handle<AudioHub> duplicate = &second.AddComponent<AudioHub>();
        // Start order follows activation order.
        (duplicateStartsFirst ? second : first).SetActive(true);
        (duplicateStartsFirst ? first : second).SetActive(true);

        EXPECT_EQ(AudioHub::Instance(), instance.Get());
        // Asked twice on purpose: the log must still hold the error a single time.
        EXPECT_EQ(AudioHub::Instance(), instance.Get());
        EXPECT_EQ(log.Lines(), (std::deque<Engine::LogLine>{{LogLevel::Error, TooMany}}));

        Frames(1);
        EXPECT_TRUE(instance);
        // The streamed flag tells which of the two passes failed.
        EXPECT_FALSE(duplicate) << duplicateStartsFirst;
        EXPECT_TRUE(log.Contains("Destroyed 1 duplicates"));
        EXPECT_EQ(ErrorCount(), 1);
        // The survivor is kept across scene loads, so loading "First" again would not remove it,
        // and the next pass would find it as a third copy.
        world.Destroy(first);
        Frames(1);
    }
}

TEST_F(Singletons, EveryOtherCopyIsDestroyedAndCounted) {
    const Handle<AudioHub> hub = AudioHub::Instance();
    // Lets the hub start while it is alone, so the hunt made by its own start finds nothing and
    // the two extras are left for the call below.
    Frames(1);
    Place<AudioHub>("Extra1", scene());
    Place<AudioHub>("Extra2", scene());
    hub->HuntForDuplicates();
    EXPECT_EQ(log.Lines().back(), (Engine::LogLine{LogLevel::Info, "Destroyed 2 duplicates"}));
    // The destroyed copies are gone from the search only after a frame.
    Frames(1);
    EXPECT_EQ(world.FindObjectsOfType<AudioHub>(), std::vector<AudioHub*>{hub.Get()});
}

TEST_F(Singletons, ACopyArrivingWithALoadedSceneIsDestroyed) {
    const Handle<AudioHub> hub = AudioHub::Instance();
    Frames(1);
    Handle<AudioHub> arriving;
    fillSecond = [&](Scene& second) {
        // Written while the scene is being filled, which happens inside LoadSecond, so the handle
        // has to be declared outside the function.
        arriving = &Place<AudioHub>("Arriving", second);
    };
    LoadSecond();
    EXPECT_TRUE(hub);
    EXPECT_FALSE(arriving);
    EXPECT_TRUE(log.Contains("Destroyed 1 duplicates"));
    EXPECT_EQ(AudioHub::Instance(), hub.Get());
}

TEST_F(Singletons, AStartingCopyBecomesARootKeptAcrossLoads) {
    GameObject& parent = scene().CreateGameObject("Parent");
    // Placed under a parent on purpose: as a child it would be lost with the parent's scene, so
    // starting has to detach it before it can be kept.
    const Handle<AudioHub> hub =
        &scene().CreateGameObject("Hub", &parent.GetTransform()).AddComponent<AudioHub>();
    Frames(1);
    EXPECT_EQ(hub->GetTransform().Parent(), nullptr);
    EXPECT_EQ(&hub->GetGameObject().GetScene(), &world.PersistentScene());
    LoadSecond();
    EXPECT_EQ(AudioHub::Instance(), hub.Get());
}

TEST_F(Singletons, ADestroyedInstanceCountsAsNoneAndIsReplaced) {
    const Handle<AudioHub> hub = AudioHub::Instance();
    world.Destroy(hub->GetGameObject());
    Frames(1);
    ASSERT_FALSE(hub);
    // The remembered instance is gone by now, so Instance must notice this and make a new one
    // instead of returning a stale pointer.
    AudioHub* replacement = AudioHub::Instance();
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->GetGameObject().Name(), "AudioHub");
}

TEST_F(Singletons, ASceneSingletonIsFoundOrCreatedAndGoesWithItsScene) {
    const Handle<Ambience> ambience = Ambience::Instance();
    ASSERT_TRUE(ambience);
    EXPECT_EQ(ambience->GetGameObject().Name(), "Ambience");
    // Created in the active scene and not in the persistent one, which is why the load below takes
    // it away.
    EXPECT_EQ(&ambience->GetGameObject().GetScene(), &scene());
    EXPECT_EQ(Ambience::Instance(), ambience.Get());

    LoadSecond();
    EXPECT_FALSE(ambience);
    // The next request makes a new one in the scene that is active now.
    const Handle<Ambience> next = Ambience::Instance();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetGameObject().GetScene().Name(), "Second");
}

TEST_F(Singletons, ASceneSingletonTakesTheFirstOfSeveralWithoutComplaint) {
    const Handle<Ambience> first = &Place<Ambience>("One", scene());
    const Handle<Ambience> second = &Place<Ambience>("Two", scene());
    EXPECT_EQ(Ambience::Instance(), first.Get());
    Frames(1);
    // The second copy survives its start, and nothing is logged. This is where the scene kind
    // differs from the persistent one, which reports and destroys duplicates.
    EXPECT_TRUE(second);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Singletons, ASceneSingletonTemplateWithoutTheComponentGivesNone) {
    Engine::Resources::Current().Add(Engine::ObjectTemplate("Ambience", [](GameObject&) {}));
    // The same outcome as for the persistent kind: a template of the right name is used even when
    // it lacks the component, and the result is none with an error logged.
    EXPECT_EQ(Ambience::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Singleton instance is null"));
}

} // namespace
