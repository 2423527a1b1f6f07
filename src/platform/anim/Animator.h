#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Plays an AnimatorController on its object. Rules:
// - Set the controller (an authored setting) once, before the object first becomes active.
// - When the animator becomes live (OnEnable) it returns to the default state at time 0, forgets
//   pending triggers and applies the default state's first frame at once, so an object that is
//   shown again never flashes the pose it had when it was hidden.
// - Each frame's Animation phase (AnimatorSystem) advances it: first a set trigger that some
//   transition out of the current state consumes moves to that transition's state (and is
//   cleared); otherwise an ended state with an exit transition moves on; then the current state's
//   clip advances by the frame's delta time and is applied. A trigger set earlier in the frame is
//   therefore seen in that same frame; a trigger no transition consumes stays set.
// - Clips play once and hold their last frame.
// - Offset tracks move the object relative to its rest position: the local position it had when
//   the animator woke (for a RectTransform its anchored position and depth, so that a resized
//   parent keeps the offset right). Entering a state whose clip has no offset track puts the
//   object back at rest.
class Animator final : public Behaviour {
public:
    // A controller given to a live animator starts at its default state at once.
    void SetController(AnimatorController controller);
    const AnimatorController& Controller() const { return m_Controller; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Number of clips of the current state on `layer` (only layer 0 exists): 0 or 1.
    int GetCurrentAnimatorClipInfoCount(int layer) const;
    // Empty when the controller has no states.
    std::string_view CurrentStateName() const;
    // Time played in the current state, held at the clip's length once it has ended.
    float StateTime() const { return m_StateTime; }

    // One animation step; AnimatorSystem calls it for every live animator.
    void Advance(float deltaTime);
    // True while the current clip is still playing, an exit is due, or a set trigger would fire.
    bool NeedsFrame() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    const AnimationClip* CurrentClip() const;
    bool CurrentStateEnded() const;
    bool FireTrigger();
    void EnterState(int state);
    void Apply();
    void ApplyOffset(const Vector3& offset);

    AnimatorController m_Controller;
    int m_State = -1;
    float m_StateTime = 0.0f;
    std::vector<std::string> m_Triggers;
    Vector2 m_RestAnchored;
    Vector3 m_RestLocal;
    bool m_OffsetApplied = false;
};

} // namespace Engine
