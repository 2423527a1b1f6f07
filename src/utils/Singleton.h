#pragma once

#include "extensions/TypeName.h"
#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "utils/SingletonFactory.h"

#include <string>
#include <vector>

namespace Corvane::Utils {

// One instance of T for the whole run: found or created on first use, kept across scene loads,
// and any other copy of T is destroyed when a copy starts and after every scene load.
// T derives from Singleton<T>; a T that overrides Awake, Start or OnDestroy calls these first.
template <class T>
class Singleton : public Engine::Behaviour {
public:
    static T* Instance() {
        if (!_instance) {
            const std::vector<T*> found = Engine::World::Current()->FindObjectsOfType<T>();
            _instance = found.empty() ? nullptr : found.front();
            if (found.size() > 1) {
                Engine::Log::Error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 "
                    "singleton! Reopening the scene might fix it. Requested type: " +
                    Extensions::TypeName<T>::FullName());
                return _instance.Get();
            }
            if (!_instance)
                _instance = SingletonFactory<T>::Create(true);
        }
        return _instance.Get();
    }

    // Destroys every active T that is not the instance, whole objects and all.
    void HuntForDuplicates() {
        Engine::World& world = *Engine::World::Current();
        const auto found = world.FindObjectsOfType<T>();
        const std::vector<Engine::Handle<T>> candidates(found.begin(), found.end());
        int count = 0;
        for (const Engine::Handle<T>& candidate : candidates) {
            if (!candidate || candidate.Get() == Instance())
                continue;
            world.Destroy(candidate->GetGameObject());
            ++count;
        }
        if (count > 0)
            Engine::Log::Info("Destroyed " + std::to_string(count) + " duplicates");
    }

protected:
    void Awake() override { Engine::SceneManager::Current().sceneLoaded.Subscribe(SceneLoadedHandler()); }
    void Start() override {
        GetTransform().SetParent(nullptr);
        Engine::World::Current()->DontDestroyOnLoad(GetGameObject());
        HuntForDuplicates();
    }
    void OnDestroy() override {
        // While the world shuts down its scene manager may already be gone.
        if (auto* manager = Engine::World::Current()->Service<Engine::SceneManager>())
            manager->sceneLoaded.Unsubscribe(SceneLoadedHandler());
    }

private:
    void OnSceneLoaded(Engine::Scene&) { HuntForDuplicates(); }
    Engine::Action<Engine::Scene&> SceneLoadedHandler() {
        return Engine::Action<Engine::Scene&>::template Bind<&Singleton::OnSceneLoaded>(*this);
    }

    static inline Engine::Handle<T> _instance;
};

} // namespace Corvane::Utils
