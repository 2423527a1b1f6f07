/*
 * Fills and animates the tip popup and moves the focus along with it. Show starts TakeFocus, which
 * records where the focus was a frame later, and Hide uses that record to give it back.
 */
#include "app/screen/results/MenuScreenResultsTipPopup.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "platform/tasks/Awaitables.h"
#include "platform/ui/events/EventSystem.h"

namespace Corvane::Quintara::Screen::Results {

void MenuScreenResultsTipPopup::Show(const std::string& title, const std::string& tip) {
    if (m_Title)
        m_Title->SetText(title);
    if (m_Description)
        m_Description->SetText(tip);
    if (m_Content)
        m_Content->SetLocalPosition({0.0f, 0.0f, 0.0f});
    SetTrigger("In");
    StartCoroutine(TakeFocus());
}

void MenuScreenResultsTipPopup::Hide() {
    SetTrigger("Out");
    auto* events = GetGameObject().GetScene().GetWorld().FindObjectOfType<Engine::EventSystem>();
    // Focus is returned only if it is still inside the popup; if it has moved elsewhere, it is
    // left there.
    const Engine::GameObject* focused = events ? events->Focus().Focused() : nullptr;
    if (focused && focused->GetTransform().IsChildOf(GetTransform()))
        events->Focus().Focus(m_FocusBefore.Get());
}

// The animator gives the popup its first alpha in this frame; its controls take focus after.
Engine::Task MenuScreenResultsTipPopup::TakeFocus() {
    co_await Engine::NextFrame{};
    auto* events = GetGameObject().GetScene().GetWorld().FindObjectOfType<Engine::EventSystem>();
    if (!events)
        co_return;
    // Read before FocusFirstIn, which moves the focus.
    Engine::GameObject* before = events->Focus().Focused();
    // If Show runs again while the popup holds the focus, the earlier record is kept, so Hide does
    // not return focus to the popup's own control.
    if (events->Focus().FocusFirstIn(GetGameObject()) && before &&
        !before->GetTransform().IsChildOf(GetTransform()))
        m_FocusBefore = before;
}

void MenuScreenResultsTipPopup::SetTrigger(const char* trigger) {
    if (auto* animator = GetComponent<Engine::Animator>())
        animator->SetTrigger(trigger);
}

} // namespace Corvane::Quintara::Screen::Results
