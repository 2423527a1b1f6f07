#pragma once

#include "platform/anim/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Task.h"

namespace Testing {

// A page's animator as the content authors it: "Hidden", "In" and "Out", each with one clip of
// `clipLength` seconds (the default state without a clip when asked), and the triggers "in"
// and "out" from any state.
inline Engine::AnimatorController ScreenAnimation(float clipLength, bool defaultHasClip = true) {
    Engine::AnimatorController controller;
    if (defaultHasClip)
        controller.AddState("Hidden", Engine::AnimationClip(clipLength));
    else
        controller.AddState("Hidden");
    controller.AddState("In", Engine::AnimationClip(clipLength));
    controller.AddState("Out", Engine::AnimationClip(clipLength));
    controller.AddAnyStateTransition("in", "In").AddAnyStateTransition("out", "Out");
    return controller;
}

inline Engine::Animator& AddScreenAnimator(Engine::GameObject& object, float clipLength,
                                           bool defaultHasClip = true) {
    Engine::Animator& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(ScreenAnimation(clipLength, defaultHasClip));
    return animator;
}

// Runs tasks as their owner and notes when the latest one has ended.
class TaskProbe : public Engine::Behaviour {
public:
    void Run(Engine::Task task) {
        m_Done = false;
        StartCoroutine(Watch(std::move(task)));
    }
    bool Done() const { return m_Done; }

private:
    Engine::Task Watch(Engine::Task task) {
        co_await task;
        m_Done = true;
    }

    bool m_Done = false;
};

} // namespace Testing
