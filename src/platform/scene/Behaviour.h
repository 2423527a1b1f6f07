#pragma once

#include "platform/scene/Component.h"
#include "platform/tasks/Task.h"

namespace Engine {

// A component with the lifecycle calls and timed tasks. Awake runs once on the first
// activation, OnEnable/OnDisable each time the component goes live or stops being live (its
// object active in the hierarchy and the component enabled), Start once before the first
// Update, OnDestroy when it is destroyed after having woken.
class Behaviour : public Component {
public:
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Live; }

    // Runs the task at once up to its first wait; the task belongs to this behaviour and stops
    // for good when this behaviour's object becomes inactive or this behaviour is destroyed.
    void StartCoroutine(Task task);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    void GoLive();
    void StopBeingLive();
    void WakeIfNeeded();

    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Live = false;
    bool m_Started = false;
    bool m_StartQueued = false;
};

} // namespace Engine
