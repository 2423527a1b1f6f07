#include "app/screen/MenuScreen.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "platform/tasks/Awaitables.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Accessibility.h"
#include "platform/ui/widgets/Text.h"

namespace Corvane::Quintara::Screen {

Engine::Task MenuScreen::Open() {
    GetGameObject().SetActive(true);
    TakeTaps(true);
    TakeFocusAndAnnounce();
    co_await PlayTrigger("in");
}

// A key held or pressed twice while the page leaves must not press its controls again.
void MenuScreen::LetGoOfFocus() {
    auto* events = GetGameObject().GetScene().GetWorld().FindObjectOfType<Engine::EventSystem>();
    const Engine::GameObject* focused = events ? events->Focus().Focused() : nullptr;
    if (focused && focused->GetTransform().IsChildOf(GetTransform()))
        events->Focus().Focus(nullptr);
}

// A page without a control (the assembly) leaves nothing focused, so that no key acts on the
// page that has gone. The page still shows from its start: its scroll view is not moved to the
// control (the arrows and Page Down scroll it, Tab brings the next control into view).
void MenuScreen::TakeFocusAndAnnounce() {
    Engine::GameObject& page = GetGameObject();
    if (auto* events = page.GetScene().GetWorld().FindObjectOfType<Engine::EventSystem>())
        if (!events->Focus().FocusFirstIn(page, Engine::KeyboardFocus::Reveal::StayPut))
            events->Focus().Focus(nullptr);
    if (const auto* title = page.GetComponentInChildren<Engine::Text>())
        Engine::Accessibility::Current().Announce(title->GetText());
}

Engine::Task MenuScreen::Close() {
    // A page on its way out takes no more taps: what was chosen on it when it was left is what
    // the next pages get (a tap on the selection list while it fades would change the five).
    TakeTaps(false);
    // The page may be gone by the time "out" has played.
    const Engine::Handle<MenuScreen> self(this);
    LetGoOfFocus();
    co_await PlayTrigger("out");
    if (self)
        self->GetGameObject().SetActive(false);
}

Engine::Task MenuScreen::PlayTrigger(const char* trigger) {
    Engine::Animator* animator = GetComponent<Engine::Animator>();
    if (!animator)
        co_return;
    animator->SetTrigger(trigger);
    // The count of clips playing now, before the animator has reacted to the trigger, in seconds.
    co_await Engine::WaitForSeconds{static_cast<double>(animator->GetCurrentAnimatorClipInfoCount(0))};
}

void MenuScreen::TakeTaps(bool take) {
    if (auto* group = GetComponent<Engine::CanvasGroup>())
        group->SetBlocksRaycasts(take);
}

void MenuScreen::ShowContentFromStart(const Engine::Handle<Engine::RectTransform>& content) {
    if (!content)
        return;
    Engine::Vector3 position = content->LocalPosition();
    position.y = 0.0f;
    content->SetLocalPosition(position);
}

} // namespace Corvane::Quintara::Screen
