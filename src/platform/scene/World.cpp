/*
 * Owns the scenes and drives one frame at a time through a fixed order of phases. Starts and
 * destroys are queued as handles and carried out at their own point in Step, so callbacks can ask
 * for them freely, and an entry whose target has gone by then is skipped. The active scene is a
 * plain pointer into the owned list and has to be moved on when that scene is unloaded.
 */
#include "platform/scene/World.h"

#include "platform/core/Log.h"

namespace Engine {

World::World() {
    // Kept apart from m_Scenes, so clearing or unloading the ordinary scenes leaves it alone.
    m_Persistent = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
    m_ActiveScene = &CreateScene("Main", 0);
}

World::~World() {
    // Tasks go first so that no frame resumes into a half-destroyed scene.
    for (const Scene* scene : LoadedScenes())
        for (const auto& object : scene->Objects())
            for (const auto& component : object->Components())
                m_Scheduler.StopAll(component.get());
    // Both resets run in the destructor's body, while the clock, log and scheduler members still
    // exist for anything the teardown calls.
    m_Scenes.clear();
    m_Persistent.reset();
}

Scene& World::CreateScene(std::string name, int buildIndex) {
    m_Scenes.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex));
    return *m_Scenes.back();
}

void World::UnloadScene(Scene& scene) {
    if (&scene == m_Persistent.get())
        return;
    const auto owned = std::find_if(m_Scenes.begin(), m_Scenes.end(),
                                    [&](const auto& candidate) { return candidate.get() == &scene; });
    if (owned == m_Scenes.end())
        return;
    // Taken off the list and replaced as the active scene before it is destroyed, so code run by
    // its teardown no longer finds it among the loaded scenes. When no scene is left the active
    // pointer is null, and ActiveScene must not be used until another is set.
    auto unloaded = std::move(*owned);
    m_Scenes.erase(owned);
    if (m_ActiveScene == &scene)
        m_ActiveScene = m_Scenes.empty() ? nullptr : m_Scenes.front().get();
    unloaded.reset();
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : m_Scenes)
        scenes.push_back(scene.get());
    scenes.push_back(m_Persistent.get());
    return scenes;
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.GetTransform().Parent()) {
        Log::Error("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    if (&object.GetScene() != m_Persistent.get())
        object.SetSceneRecursive(*m_Persistent);
}

std::vector<GameObject*> World::ActiveObjectsInCreationOrder() const {
    std::vector<GameObject*> objects;
    for (const Scene* scene : LoadedScenes())
        for (const auto& object : scene->Objects())
            if (object->ActiveInHierarchy())
                objects.push_back(object.get());
    // The objects were gathered scene by scene; sorting by id merges the scenes into one order.
    std::sort(objects.begin(), objects.end(), [](const GameObject* a, const GameObject* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return objects;
}

// Asking twice for the same object is harmless: once the first entry has ended it, the second
// handle reads as none.
void World::Destroy(GameObject& object) {
    m_DestroyObjects.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (&component == &component.GetGameObject().GetTransform()) {
        Log::Error("Can't destroy Transform component of '" + component.Name() +
                   "'. Destroy the GameObject instead.");
        return;
    }
    m_DestroyComponents.emplace_back(&component);
}

// The clock moves first so that all phases see the new time, and destroys come last so that
// objects stay valid through rendering.
void World::Step(float deltaTime) {
    m_Clock.Advance(deltaTime);
    RunSystems(FramePhase::Input);
    RunStartPhase();
    RunUpdatePhase();
    m_Scheduler.ResumeReady();
    RunSystems(FramePhase::Animation);
    RunSystems(FramePhase::Layout);
    RunSystems(FramePhase::Meshes);
    RunSystems(FramePhase::Render);
    ProcessDestroys();
}

bool World::NeedsFrame() const {
    return m_Scheduler.HasTimedWaits() || !m_StartQueue.empty() || !m_DestroyObjects.empty() ||
           !m_DestroyComponents.empty() ||
           std::any_of(m_Systems.begin(), m_Systems.end(),
                       [](const FrameSystem* system) { return system->NeedsFrame(); });
}

// The flag keeps a behaviour from standing in the queue twice.
void World::QueueStart(Behaviour& behaviour) {
    if (behaviour.m_StartQueued)
        return;
    behaviour.m_StartQueued = true;
    m_StartQueue.emplace_back(&behaviour);
}

// Goes by index and rereads the size, because a Start that queues more behaviours can move the
// vector's storage.
void World::RunStartPhase() {
    // Starts may enable further behaviours; those queue and start in this same phase.
    for (std::size_t i = 0; i < m_StartQueue.size(); ++i) {
        Behaviour* behaviour = m_StartQueue[i].Get();
        if (!behaviour)
            continue;
        // Cleared even when the start is skipped below, so a behaviour that is not live now can be
        // queued again later.
        behaviour->m_StartQueued = false;
        if (!behaviour->m_Live || behaviour->m_Started)
            continue;
        // Set before the call, so a behaviour queued again from inside its own Start is not
        // started twice.
        behaviour->m_Started = true;
        behaviour->Start();
    }
    m_StartQueue.clear();
}

void World::RunUpdatePhase() {
    // Collected first (into a buffer kept between frames) so that updates which activate,
    // deactivate or create objects do not disturb the walk.
    m_UpdateBuffer.clear();
    for (const auto& scene : m_Scenes)
        CollectUpdatable(*scene);
    CollectUpdatable(*m_Persistent);
    // Checked again here because an earlier update in this walk may have destroyed or disabled it.
    for (const auto& behaviour : m_UpdateBuffer)
        if (behaviour && behaviour->m_Live)
            behaviour->Update();
}

void World::CollectUpdatable(const Scene& scene) {
    for (const auto& object : scene.Objects()) {
        if (!object->ActiveInHierarchy())
            continue;
        for (const auto& component : object->Components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
                behaviour && behaviour->m_Live && behaviour->m_Started)
                m_UpdateBuffer.emplace_back(behaviour);
    }
}

void World::RunSystems(FramePhase phase) {
    // Walks a copy, so a system may add or remove systems while it runs; an added one first runs
    // in the next phase.
    for (FrameSystem* system : std::vector<FrameSystem*>(m_Systems))
        system->RunPhase(phase);
}

void World::ProcessDestroys() {
    // Moved out first, so component destroys asked for by the callbacks wait for the next frame.
    // Object destroys asked for here still join this frame's batch, which is taken afterwards.
    auto components = std::move(m_DestroyComponents);
    for (const auto& component : components)
        if (component)
            component->GetGameObject().RemoveComponent(*component);

    auto objects = std::move(m_DestroyObjects);
    for (const auto& handle : objects) {
        GameObject* object = handle.Get();
        if (!object)
            continue;
        object->DestroyCallbacks();
        // The callbacks may themselves have ended the object, so the handle is asked again before
        // the object is touched.
        if (!handle)
            continue;
        Transform& transform = object->GetTransform();
        // The parent may outlive this object and must not keep a pointer to it.
        if (Transform* parent = transform.Parent())
            std::erase(parent->m_Children, &transform);
        // Release the subtree from its scene, deepest first; the unique pointers end it here.
        std::vector<GameObject*> subtree{object};
        // Lists parents ahead of their children: A with children B and C, and D under B, gives A,
        // B, C, D, which the reverse walk releases as D, C, B, A.
        for (std::size_t i = 0; i < subtree.size(); ++i)
            for (Transform* child : subtree[i]->GetTransform().Children())
                subtree.push_back(&child->GetGameObject());
        for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
            (*it)->GetScene().Release(**it).reset();
    }
}

} // namespace Engine
