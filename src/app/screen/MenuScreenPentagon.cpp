#include "app/screen/MenuScreenPentagon.h"

#include "app/MenuController.h"
#include "app/Player.h"
#include "platform/core/Mathf.h"
#include "platform/core/TextCase.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/Awaitables.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"

#include <string>

namespace Corvane::Quintara::Screen {

namespace {

// The wait before the first flight, so that it begins once the page has come in.
constexpr double FirstFlightDelay = 1.0;

// The i-th chosen keyword in capitals; nothing when fewer are chosen.
std::string ChosenKeyword(std::size_t index) {
    const auto chosen = Player::SelectedStressors();
    return index < chosen.size() ? Engine::TextCase::ToUpper(chosen[index]->Keyword()) : std::string();
}

// Labels an item or a corner, whose text may sit on it or below it, shown or not.
void Label(const Engine::RectTransform& rect, std::string text) {
    if (auto* label = rect.GetGameObject().GetComponentInChildren<Engine::Text>(true))
        label->SetText(std::move(text));
}

void SetAlpha(const Engine::RectTransform& rect, float alpha) {
    if (auto* group = rect.GetGameObject().GetComponent<Engine::CanvasGroup>())
        group->SetAlpha(alpha);
}

} // namespace

void MenuScreenPentagon::OnEnable() {
    PutItemsInPlace();
    ShowItems();
    HideCorners();
    StartCoroutine(FillPentagon());
}

void MenuScreenPentagon::PutItemsInPlace() {
    const bool firstVisit = !m_StressorsListPosition;
    if (firstVisit)
        m_StressorsListPosition.emplace(m_StressorsList.size());
    std::vector<Engine::Vector3>& places = *m_StressorsListPosition;
    for (std::size_t index = 0; index < m_StressorsList.size(); ++index) {
        Engine::RectTransform* item = m_StressorsList[index].Get();
        if (!item)
            continue;
        if (firstVisit)
            places[index] = item->LocalPosition();
        else
            item->SetLocalPosition(places[index]);
    }
}

void MenuScreenPentagon::ShowItems() const {
    for (std::size_t index = 0; index < m_StressorsList.size(); ++index)
        if (Engine::RectTransform* item = m_StressorsList[index].Get()) {
            Label(*item, ChosenKeyword(index));
            SetAlpha(*item, 1.0f);
            item->GetGameObject().SetActive(true);
        }
}

void MenuScreenPentagon::HideCorners() const {
    for (std::size_t index = 0; index < m_StressorsPentagon.size(); ++index)
        if (Engine::RectTransform* corner = m_StressorsPentagon[index].Get()) {
            Label(*corner, ChosenKeyword(index));
            corner->GetGameObject().SetActive(false);
        }
}

Engine::Task MenuScreenPentagon::FillPentagon() {
    co_await Engine::WaitForSeconds{FirstFlightDelay};
    for (std::size_t index = 0; index < m_StressorsList.size(); ++index) {
        co_await Fly(m_StressorsList[index], CornerFor(index));
        co_await Engine::WaitForSeconds{m_DelayBetweenTweens};
    }
    co_await Engine::WaitForSeconds{m_TimeToChangeScreen};
    if (m_MenuController)
        m_MenuController->NextScreen();
}

// Both ends are read when the flight begins, in world coordinates. The elapsed time is tested
// before it grows, so the last step evaluates the curve at or past the flight's end, where the
// clamp keeps the item from passing its corner.
Engine::Task MenuScreenPentagon::Fly(Engine::Handle<Engine::RectTransform> item,
                                     Engine::Handle<Engine::RectTransform> corner) {
    if (!item || !corner)
        co_return;
    const Engine::Vector3 from = item->Position();
    const Engine::Vector3 to = corner->Position();
    float elapsed = 0.0f;
    while (elapsed < m_TweenDuration) {
        elapsed += Engine::Time::deltaTime();
        const float weight = Engine::Mathf::Clamp01(m_TweenCurve.Evaluate(elapsed / m_TweenDuration));
        if (m_Flies)
            item->SetPosition(from + (to - from) * weight);
        else
            SetAlpha(*item, 1.0f - weight);
        co_await Engine::NextFrame{};
        if (!item || !corner)
            co_return;
    }
    item->GetGameObject().SetActive(false);
    corner->GetGameObject().SetActive(true);
}

Engine::Handle<Engine::RectTransform> MenuScreenPentagon::CornerFor(std::size_t item) const {
    return item < m_StressorsPentagon.size() ? m_StressorsPentagon[item] : nullptr;
}

} // namespace Corvane::Quintara::Screen
