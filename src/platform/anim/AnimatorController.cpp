/*
 * Builds and searches the state graph, which is kept as two lists: states, and transitions that
 * refer to states by index. Names are resolved to indices when a call is made, so a state must be
 * added before a default or a transition can name it. States are only ever appended, which keeps
 * every stored index valid.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Engine {

int AnimatorController::AddState(std::string name, std::optional<AnimationClip> clip) {
    if (FindState(name) >= 0) {
        Log::Error("Animator state '" + name + "' already exists");
        return -1;
    }
    m_States.push_back({std::move(name), std::move(clip)});
    return static_cast<int>(m_States.size()) - 1;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    // An unknown name leaves the earlier default in place.
    if (const int state = StateOrLog(name); state >= 0)
        m_DefaultState = state;
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string_view from, std::string trigger,
                                                      std::string_view to) {
    if (const int source = StateOrLog(from); source >= 0)
        AddResolved(source, std::move(trigger), to);
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string trigger, std::string_view to) {
    // AnyState (-1) is stored as the source without a lookup; it can't collide with a state, whose
    // index is 0 or more.
    AddResolved(AnyState, std::move(trigger), to);
    return *this;
}

AnimatorController& AnimatorController::AddExitTransition(std::string_view from, std::string_view to) {
    // The empty trigger stored here is what marks an exit transition: ExitTransition searches for
    // it and TriggerTransition passes over it.
    if (const int source = StateOrLog(from); source >= 0)
        AddResolved(source, {}, to);
    return *this;
}

int AnimatorController::FindState(std::string_view name) const {
    const auto found = std::find_if(m_States.begin(), m_States.end(),
                                    [&](const State& state) { return state.name == name; });
    return found == m_States.end() ? -1 : static_cast<int>(found - m_States.begin());
}

const AnimatorController::Transition* AnimatorController::ExitTransition(int state) const {
    // The first match in authored order wins, so a second exit transition from the same state is
    // stored but not returned. The pointer refers into m_Transitions, and adding a transition may
    // invalidate it.
    const auto found =
        std::find_if(m_Transitions.begin(), m_Transitions.end(), [&](const Transition& transition) {
            return transition.from == state && transition.trigger.empty();
        });
    return found == m_Transitions.end() ? nullptr : &*found;
}

int AnimatorController::StateOrLog(std::string_view name) const {
    const int state = FindState(name);
    if (state < 0)
        Log::Error("Animator state '" + std::string(name) + "' does not exist");
    return state;
}

void AnimatorController::AddResolved(int from, std::string trigger, std::string_view to) {
    if (const int target = StateOrLog(to); target >= 0)
        m_Transitions.push_back({from, std::move(trigger), target});
}

} // namespace Engine
