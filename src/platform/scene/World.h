#pragma once

#include "platform/core/Ambient.h"
#include "platform/core/FrameClock.h"
#include "platform/core/LogRouter.h"
#include "platform/core/Random.h"
#include "platform/scene/FrameSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/Scheduler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// The running engine: clock, log, shared random source, task scheduler, the loaded scenes plus
// the persistent scene of objects kept across loads, and the frame loop. It makes itself the
// current world for its lifetime; the static facades (Time, Log, Application...) read it.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return Ambient<World>::Get(); }

    FrameClock& Clock() { return m_Clock; }
    LogRouter& Logs() { return m_Log; }
    Random& SharedRandom() { return m_Random; }
    Scheduler& Tasks() { return m_Scheduler; }

    // Scenes. New objects go to the active scene unless a parent says otherwise.
    Scene& CreateScene(std::string name, int buildIndex = -1);
    void UnloadScene(Scene& scene);
    Scene& ActiveScene() { return *m_ActiveScene; }
    void SetActiveScene(Scene& scene) { m_ActiveScene = &scene; }
    Scene& PersistentScene() { return *m_Persistent; }
    std::vector<Scene*> LoadedScenes() const; // the persistent scene last
    // Moves a root object, with its subtree, into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    // Active objects in the loaded scenes, in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    template <class T>
    T* FindObjectOfType() const {
        const auto found = FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }

    // Destroys at the end of the frame: OnDisable, then OnDestroy, then the object is gone and
    // every handle to it reads as none.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // One frame: input, start, update, tasks, animation, layout, meshes, render, destroys.
    void Step(float deltaTime);
    void AddSystem(FrameSystem& system) { m_Systems.push_back(&system); }
    void RemoveSystem(FrameSystem& system) { std::erase(m_Systems, &system); }
    // True when the next frame has work: a timed task, a pending start or destroy, a busy system.
    bool NeedsFrame() const;

    // Engine services of the layers above the scene (URL opener, preferences, fonts...).
    template <class T>
    T& Provide(std::unique_ptr<T> service) {
        T& provided = *service;
        m_Services[ServiceKey<T>()] = std::shared_ptr<void>(std::move(service));
        return provided;
    }
    template <class T>
    T* Service() const {
        const auto found = m_Services.find(ServiceKey<T>());
        return found == m_Services.end() ? nullptr : static_cast<T*>(found->second.get());
    }
    // The service T, made with its default constructor the first time it is asked for.
    template <class T>
    T& ServiceOrDefault() {
        if (T* service = Service<T>())
            return *service;
        return Provide(std::make_unique<T>());
    }

    std::uint64_t NextInstanceId() { return ++m_LastInstanceId; }

private:
    friend class Behaviour;

    template <class T>
    static const void* ServiceKey() {
        static const char key = 0;
        return &key;
    }
    void QueueStart(Behaviour& behaviour);
    void RunStartPhase();
    void RunUpdatePhase();
    void CollectUpdatable(const Scene& scene);
    void RunSystems(FramePhase phase);
    void ProcessDestroys();
    std::vector<GameObject*> ActiveObjectsInCreationOrder() const;

    std::uint64_t m_LastInstanceId = 0;
    FrameClock m_Clock;
    Ambient<FrameClock>::Scope m_ClockScope{m_Clock};
    LogRouter m_Log;
    Ambient<LogRouter>::Scope m_LogScope{m_Log};
    Random m_Random;
    Scheduler m_Scheduler{m_Clock};
    Ambient<World>::Scope m_WorldScope{*this};
    std::unordered_map<const void*, std::shared_ptr<void>> m_Services;
    std::vector<FrameSystem*> m_Systems;
    std::vector<std::unique_ptr<Scene>> m_Scenes;
    std::unique_ptr<Scene> m_Persistent;
    Scene* m_ActiveScene = nullptr;
    std::vector<Handle<Behaviour>> m_StartQueue;
    std::vector<Handle<Behaviour>> m_UpdateBuffer;
    std::vector<Handle<GameObject>> m_DestroyObjects;
    std::vector<Handle<Component>> m_DestroyComponents;
};

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> found;
    for (GameObject* object : ActiveObjectsInCreationOrder())
        for (T* component : object->GetComponents<T>())
            found.push_back(component);
    std::stable_sort(found.begin(), found.end(),
                     [](const T* a, const T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return found;
}

} // namespace Engine
