/*
 * Runs a controller's states on an object: triggers and exits choose the state, a clock runs
 * through its clip, and Apply writes the resulting pose. EnterState only switches state and resets
 * the clock, so nothing shows until Apply follows. A negative state means there is nothing to
 * play. Awake must record the rest position before the first Apply, since offsets are added to it.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimatorSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace Engine {

void Animator::SetController(AnimatorController controller) {
    m_Controller = std::move(controller);
    if (IsActiveAndEnabled())
        Restart();
}

void Animator::SetTrigger(std::string_view name) {
    // Holds each name once, so setting a trigger twice before it is consumed fires it once.
    if (!IsTriggerSet(name))
        m_Triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(m_Triggers, name);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(m_Triggers.begin(), m_Triggers.end(), name) != m_Triggers.end();
}

int Animator::GetCurrentAnimatorClipInfoCount(int layer) const {
    return layer == 0 && CurrentClip() ? 1 : 0;
}

std::string_view Animator::CurrentStateName() const {
    return m_State < 0 ? std::string_view{} : std::string_view{m_Controller.GetState(m_State).name};
}

void Animator::Advance(float deltaTime) {
    if (m_State < 0)
        return;
    // At most one transition is taken per step, and a trigger goes before an exit.
    if (!FireTrigger() && CurrentStateEnded())
        if (const auto* exit = m_Controller.ExitTransition(m_State))
            EnterState(exit->to);
    const AnimationClip* clip = CurrentClip();
    // A state just entered already moves by the full delta. With a length of 1.0, a time of 0.98
    // and a delta of 0.05, the time stops at 1.0, and an exit follows in the next step without the
    // lost 0.03.
    m_StateTime = clip ? std::min(m_StateTime + deltaTime, clip->Length()) : 0.0f;
    Apply();
}

bool Animator::NeedsFrame() const {
    if (m_State < 0)
        return false;
    // The same lookup as in FireTrigger, but the trigger stays set.
    const bool consumable = m_Controller.TriggerTransition(m_State, [this](const std::string& trigger) {
        return IsTriggerSet(trigger);
    }) != nullptr;
    return consumable || !CurrentStateEnded() || m_Controller.ExitTransition(m_State) != nullptr;
}

void Animator::Awake() {
    const Transform& transform = GetTransform();
    m_RestLocal = transform.LocalPosition();
    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform))
        m_RestAnchored = rect->AnchoredPosition();
}

void Animator::OnEnable() {
    AnimatorSystem::Install(GetGameObject().GetScene().GetWorld()).Register(*this);
    Restart();
}

void Animator::Restart() {
    m_Triggers.clear();
    EnterState(m_Controller.DefaultState());
    Apply();
}

void Animator::OnDisable() {
    if (auto* system = GetGameObject().GetScene().GetWorld().Service<AnimatorSystem>())
        system->Unregister(*this);
}

const AnimationClip* Animator::CurrentClip() const {
    if (m_State < 0)
        return nullptr;
    const auto& clip = m_Controller.GetState(m_State).clip;
    return clip ? &*clip : nullptr;
}

bool Animator::CurrentStateEnded() const {
    const AnimationClip* clip = CurrentClip();
    // A state without a clip counts as ended, so its exit can be taken at the next step.
    return !clip || m_StateTime >= clip->Length();
}

bool Animator::FireTrigger() {
    const auto* transition = m_Controller.TriggerTransition(
        m_State, [this](const std::string& trigger) { return IsTriggerSet(trigger); });
    if (!transition)
        return false;
    // Clears only the trigger that was used; others stay set for later steps.
    ResetTrigger(transition->trigger);
    EnterState(transition->to);
    return true;
}

void Animator::EnterState(int state) {
    m_State = state;
    m_StateTime = 0.0f;
}

void Animator::Apply() {
    const AnimationClip* clip = CurrentClip();
    if (clip)
        clip->ApplyProperties(GetGameObject(), m_StateTime);
    if (const auto offset = clip ? clip->OffsetAt(m_StateTime) : std::nullopt) {
        ApplyOffset(*offset);
        m_OffsetApplied = true;
    } else if (m_OffsetApplied) {
        // Done once on leaving an offset clip; after that the position is left alone.
        ApplyOffset({});
        m_OffsetApplied = false;
    }
}

void Animator::ApplyOffset(const Vector3& offset) {
    Transform& transform = GetTransform();
    if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
        // Starts from the rest position, not the current one, so offsets do not pile up from frame
        // to frame.
        rect->SetAnchoredPosition(m_RestAnchored + offset.XY());
        // Read after the anchored position is set, so that writing the depth keeps the new x and
        // y.
        Vector3 local = rect->LocalPosition();
        local.z = m_RestLocal.z + offset.z;
        rect->SetLocalPosition(local);
    } else {
        transform.SetLocalPosition(m_RestLocal + offset);
    }
}

} // namespace Engine
