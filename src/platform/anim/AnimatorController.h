#pragma once

#include "platform/anim/AnimationClip.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The authored state machine of one Animator: named states, each with zero or one clip, a
// default state (the first one added unless set), and transitions. A trigger transition leaves
// its `from` state (or any state) when its trigger is set; an exit transition leaves its state
// once the state's clip has played to its end (a state without a clip has ended at once).
// Authoring errors (an unknown state name) are logged and the call is ignored.
class AnimatorController {
public:
    static constexpr int AnyState = -1;

    struct State {
        std::string name;
        std::optional<AnimationClip> clip;
    };
    struct Transition {
        int from = AnyState;
        std::string trigger; // empty for an exit transition
        int to = 0;
    };

    // Adds a state and returns its index; a name already in use is logged and not added (-1).
    int AddState(std::string name, std::optional<AnimationClip> clip = {});
    AnimatorController& SetDefaultState(std::string_view name);
    AnimatorController& AddTransition(std::string_view from, std::string trigger, std::string_view to);
    AnimatorController& AddAnyStateTransition(std::string trigger, std::string_view to);
    AnimatorController& AddExitTransition(std::string_view from, std::string_view to);

    // -1 when there is no state of that name.
    int FindState(std::string_view name) const;
    std::size_t StateCount() const { return m_States.size(); }
    const State& GetState(int index) const { return m_States.at(static_cast<std::size_t>(index)); }
    // -1 when there are no states.
    int DefaultState() const { return m_States.empty() ? -1 : m_DefaultState; }

    // The first trigger transition out of `state` whose trigger `isSet` accepts: the state's own
    // transitions in authored order first, then the any-state ones; none when nothing fires.
    template <class IsSet>
    const Transition* TriggerTransition(int state, IsSet&& isSet) const;
    // The exit transition of `state`, or none.
    const Transition* ExitTransition(int state) const;

private:
    int StateOrLog(std::string_view name) const;
    void AddResolved(int from, std::string trigger, std::string_view to);

    std::vector<State> m_States;
    std::vector<Transition> m_Transitions;
    int m_DefaultState = 0;
};

template <class IsSet>
const AnimatorController::Transition* AnimatorController::TriggerTransition(int state, IsSet&& isSet) const {
    for (const int from : {state, AnyState})
        for (const Transition& transition : m_Transitions)
            if (transition.from == from && !transition.trigger.empty() && isSet(transition.trigger))
                return &transition;
    return nullptr;
}

} // namespace Engine
