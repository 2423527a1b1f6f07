#include "app/screen/MenuScreen.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/Awaitables.h"
#include "platform/ui/drawing/CanvasGroup.h"

namespace Corvane::Quintara::Screen {

Engine::Task MenuScreen::Open() {
    GetGameObject().SetActive(true);
    TakeTaps(true);
    co_await PlayTrigger("in");
}

Engine::Task MenuScreen::Close() {
    // A page on its way out takes no more taps: what was chosen on it when it was left is what
    // the next pages get (a tap on the selection list while it fades would change the five).
    TakeTaps(false);
    // The page may be gone by the time "out" has played.
    const Engine::Handle<MenuScreen> self(this);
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
