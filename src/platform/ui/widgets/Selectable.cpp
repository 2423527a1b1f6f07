/*
 * Derives a state from the own flag, the canvas groups and the held pointer, and shows it as a
 * tint on the target graphic. Event handlers and setters change their input first and then call
 * Transition, which records the state and either shows its tint at once or starts a Fade. Update
 * compares the recorded state with the current one to catch changes nobody reported.
 */
#include "platform/ui/widgets/Selectable.h"

#include "platform/core/Time.h"
#include "platform/tasks/Awaitables.h"
#include "platform/ui/drawing/AssignIfChanged.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/Graphic.h"

#include <algorithm>

namespace Engine {

void Selectable::Awake() {
    if (!m_TargetGraphic)
        m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
    if (AssignIfChanged(m_Interactable, interactable))
        Transition(false);
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::EffectiveInteractable(GetGameObject());
}

bool Selectable::CanTakeFocus() const {
    return m_InTabOrder && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_TargetGraphic = graphic;
    Transition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    Transition(true);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable())
        return;
    m_PointerDown = true;
    Transition(false);
}

// Clears the press even while not interactable, so a control disabled in mid-press does not look
// pressed once it is enabled again.
void Selectable::OnPointerUp(const PointerEventData&) {
    m_PointerDown = false;
    Transition(false);
}

void Selectable::OnEnable() {
    Transition(true);
}

// Canvas groups say nothing when they change; a control notices in its next frame.
void Selectable::Update() {
    if (CurrentState() != m_ShownState)
        Transition(false);
}

void Selectable::OnDisable() {
    m_PointerDown = false;
    Transition(true);
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable())
        return State::Disabled;
    return m_PointerDown ? State::Pressed : State::Normal;
}

Color Selectable::TintOf(State state) const {
    switch (state) {
    case State::Pressed:
        return m_Colors.pressedColor;
    case State::Disabled:
        return m_Colors.disabledColor;
    case State::Normal:
        break;
    }
    return m_Colors.normalColor;
}

void Selectable::Transition(bool instant) {
    m_ShownState = CurrentState();
    const Color target = TintOf(m_ShownState);
    // Outdates a running Fade, which returns at its next frame without touching m_Fading; that is
    // why the flag is reset here.
    ++m_FadeGeneration;
    m_Fading = false;
    if (instant || target == m_ShownTint || m_Colors.fadeDuration <= 0.0f || !IsActiveAndEnabled()) {
        ShowTint(target);
        return;
    }
    m_Fading = true;
    // Starting from the tint now on show lets a fade interrupted halfway turn back without a jump.
    StartCoroutine(Fade(m_ShownTint, target, m_FadeGeneration));
}

Task Selectable::Fade(Color from, Color to, unsigned generation) {
    for (float elapsed = 0.0f; elapsed < m_Colors.fadeDuration;) {
        co_await NextFrame{};
        if (generation != m_FadeGeneration)
            co_return;
        elapsed += Time::deltaTime();
        // Transition starts a fade only for a duration above zero, so the division holds. With 0.1
        // s and frames of 0.06 s the steps are 0.6 and then 1.2, capped to 1, which lands exactly
        // on the target.
        ShowTint(Color::Lerp(from, to, std::min(1.0f, elapsed / m_Colors.fadeDuration)));
    }
    m_Fading = false;
}

void Selectable::ShowTint(const Color& tint) {
    m_ShownTint = tint;
    if (Graphic* graphic = m_TargetGraphic.Get())
        graphic->SetRendererColor(tint);
}

} // namespace Engine
