/*
 * Moves a behaviour in and out of its live state, calls the matching lifecycle hooks and hands its
 * tasks to the running world.
 */
#include "platform/scene/Behaviour.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    // While the scene is building only the flag changes; Scene::EndBuilding brings the behaviour
    // live later.
    if (enabled && GetGameObject().ActiveInHierarchy() && !GetGameObject().GetScene().IsBuilding())
        GoLive();
    else if (!enabled)
        StopBeingLive();
}

void Behaviour::StartCoroutine(Task task) {
    if (!GetGameObject().ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the the game object '" + Name() + "' is inactive!");
        return;
    }
    World::Current()->Tasks().Start(std::move(task), this);
}

void Behaviour::StopAllCoroutines() {
    if (World* world = World::Current())
        world->Tasks().StopAll(this);
}

void Behaviour::WakeIfNeeded() {
    if (m_Awoken)
        return;
    // Set before the call, so an Awake that leads back here can't run a second time.
    m_Awoken = true;
    Awake();
}

void Behaviour::GoLive() {
    WakeIfNeeded();
    // Checked after waking: Awake also runs on a disabled behaviour, and may itself disable it or
    // deactivate the object.
    if (!m_Enabled || m_Live || !GetGameObject().ActiveInHierarchy())
        return;
    m_Live = true;
    if (!m_Started)
        World::Current()->QueueStart(*this);
    OnEnable();
}

void Behaviour::StopBeingLive() {
    if (!m_Live)
        return;
    m_Live = false;
    OnDisable();
}

} // namespace Engine
