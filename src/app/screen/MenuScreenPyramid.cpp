#include "app/screen/MenuScreenPyramid.h"

#include "app/DraggableUIObject.h"
#include "app/Player.h"
#include "app/StressorWithPin.h"
#include "platform/ui/widgets/Button.h"

#include <algorithm>

namespace Corvane::Quintara::Screen {

namespace {

bool Contains(const std::vector<const Stressors::Stressor*>& list, const Stressors::Stressor* stressor) {
    return std::find(list.begin(), list.end(), stressor) != list.end();
}

bool IsSelected(const Stressors::Stressor* stressor) {
    const auto selected = Player::SelectedStressors();
    return std::find(selected.begin(), selected.end(), stressor) != selected.end();
}

} // namespace

void MenuScreenPyramid::OnEnable() {
    const std::vector<const Stressors::Stressor*> retained = ResetOrRetainPins();
    BindUnpinnedStressors(retained);
    SubscribeToPins();
    CheckNextButton();
    CheckTutorial();
}

std::vector<const Stressors::Stressor*> MenuScreenPyramid::ResetOrRetainPins() {
    std::vector<const Stressors::Stressor*> retained;
    const bool newSession = std::exchange(m_IsNewSession, false);
    for (const auto& handle : m_StressorsWithPin) {
        StressorWithPin* pin = handle.Get();
        if (!pin || (!newSession && !pin->Stressor()))
            continue;
        if (!newSession && IsSelected(pin->Stressor()))
            retained.push_back(pin->Stressor());
        else
            pin->ResetPin();
    }
    return retained;
}

void MenuScreenPyramid::BindUnpinnedStressors(const std::vector<const Stressors::Stressor*>& retained) {
    const auto selected = Player::SelectedStressors();
    if (retained.size() >= selected.size())
        return;
    for (Stressors::Stressor* stressor : selected) {
        if (Contains(retained, stressor))
            continue;
        const auto free = std::find_if(m_StressorsWithPin.begin(), m_StressorsWithPin.end(),
                                       [](const auto& pin) { return pin && !pin->Stressor(); });
        if (free != m_StressorsWithPin.end())
            (*free)->SetStressor(*stressor);
    }
}

void MenuScreenPyramid::SubscribeToPins() {
    for (const auto& handle : m_StressorsWithPin)
        if (StressorWithPin* pin = handle.Get()) {
            pin->OnBeginDrag.Subscribe<&MenuScreenPyramid::HideTutorial>(*this);
            pin->OnPinUpdate.Subscribe<&MenuScreenPyramid::CheckNextButton>(*this);
            pin->OnPinUpdate.Subscribe<&MenuScreenPyramid::CheckTutorial>(*this);
            // A pin chosen by tap is let go as soon as any pin is dragged instead.
            pin->OnBeginDrag.Subscribe<&MenuScreenPyramid::ClearPinSelection>(*this);
        }
}

void MenuScreenPyramid::OnDisable() {
    ClearPinSelection();
    for (const auto& handle : m_StressorsWithPin)
        if (StressorWithPin* pin = handle.Get()) {
            pin->OnBeginDrag.Unsubscribe<&MenuScreenPyramid::HideTutorial>(*this);
            pin->OnPinUpdate.Unsubscribe<&MenuScreenPyramid::CheckNextButton>(*this);
            pin->OnPinUpdate.Unsubscribe<&MenuScreenPyramid::CheckTutorial>(*this);
            pin->OnBeginDrag.Unsubscribe<&MenuScreenPyramid::ClearPinSelection>(*this);
        }
}

void MenuScreenPyramid::CheckNextButton() {
    if (!m_NextButton)
        return;
    const bool allPlaced = std::all_of(m_StressorsWithPin.begin(), m_StressorsWithPin.end(),
                                       [](const auto& pin) { return pin && pin->IsPinPlaced(); });
    m_NextButton->SetInteractable(allPlaced);
}

void MenuScreenPyramid::CheckTutorial() {
    if (!m_Tutorial)
        return;
    const bool anyPlaced = std::any_of(m_StressorsWithPin.begin(), m_StressorsWithPin.end(),
                                       [](const auto& pin) { return pin && pin->IsPinPlaced(); });
    m_Tutorial->SetActive(!anyPlaced);
}

void MenuScreenPyramid::HideTutorial() {
    if (m_Tutorial)
        m_Tutorial->SetActive(false);
}

void MenuScreenPyramid::Reset() {
    m_IsNewSession = true;
}

bool MenuScreenPyramid::IsOwnPin(const StressorWithPin& pin) const {
    return std::any_of(m_StressorsWithPin.begin(), m_StressorsWithPin.end(),
                       [&](const auto& own) { return own == &pin; });
}

void MenuScreenPyramid::OnPointerClick(const Engine::PointerEventData& eventData) {
    const Engine::GameObject* hit = eventData.pointerCurrentRaycast.gameObject.Get();
    StressorWithPin* tapped = hit ? hit->GetComponentInParent<StressorWithPin>() : nullptr;
    if (tapped && IsOwnPin(*tapped) && tapped != SelectedPin()) {
        SelectPin(tapped);
        HideTutorial();
        return;
    }
    StressorWithPin* chosen = SelectedPin();
    ClearPinSelection();
    DraggableUIObject* draggable = chosen && !tapped ? chosen->Draggable() : nullptr;
    if (draggable && draggable->IsOverDropTarget(eventData.position))
        draggable->PlaceAt(eventData);
    else
        CheckTutorial();
}

void MenuScreenPyramid::SelectPin(StressorWithPin* pin) {
    if (StressorWithPin* previous = SelectedPin())
        previous->SetHighlighted(false);
    m_SelectedPin = pin;
    if (pin)
        pin->SetHighlighted(true);
}

void MenuScreenPyramid::ClearPinSelection() {
    SelectPin(nullptr);
}

} // namespace Corvane::Quintara::Screen
