/*
 * Binds the selected stressors to the page's pins and keeps the next button, the tutorial and the
 * tap choice in step with them. On activation it first resets or keeps pins, then fills the free
 * ones, then subscribes, and only after that computes the button and tutorial states, which depend
 * on the pins as bound. From then on OnPinUpdate refreshes both states, while OnBeginDrag hides
 * the tutorial and lets a tapped pin go. Deactivation removes the same subscriptions, so they do
 * not pile up over repeated visits.
 */
#include "app/screen/MenuScreenPyramid.h"

#include "app/DraggableUIObject.h"
#include "app/Player.h"
#include "app/StressorWithPin.h"
#include "platform/ui/widgets/Button.h"

#include <algorithm>

namespace Corvane::Quintara::Screen {

namespace {

template <class Range>
bool Contains(const Range& list, const Stressors::Stressor* stressor) {
    return std::find(std::begin(list), std::end(list), stressor) != std::end(list);
}

} // namespace

void MenuScreenPyramid::OnEnable() {
    const std::vector<const Stressors::Stressor*> retained = ResetOrRetainPins();
    BindUnpinnedStressors(retained);
    ListenToPins(true);
    CheckNextButton();
    CheckTutorial();
}

std::vector<const Stressors::Stressor*> MenuScreenPyramid::ResetOrRetainPins() {
    std::vector<const Stressors::Stressor*> retained;
    // Reading the flag also clears it, so one Reset affects a single activation and later returns
    // to the page keep their pins.
    const bool newSession = std::exchange(m_IsNewSession, false);
    for (const auto& handle : m_StressorsWithPin) {
        StressorWithPin* pin = handle.Get();
        if (!pin || (!newSession && !pin->Stressor()))
            continue;
        if (!newSession && Contains(Player::SelectedStressors(), pin->Stressor()))
            retained.push_back(pin->Stressor());
        else
            pin->ResetPin();
    }
    return retained;
}

void MenuScreenPyramid::BindUnpinnedStressors(const std::vector<const Stressors::Stressor*>& retained) {
    const auto selected = Player::SelectedStressors();
    // With 5 stressors selected and 5 kept there is nothing to bind; with 3 kept, the loop looks
    // for the other 2.
    if (retained.size() >= selected.size())
        return;
    for (Stressors::Stressor* stressor : selected) {
        if (Contains(retained, stressor))
            continue;
        // The search restarts at the first pin for each stressor and relies on SetStressor making
        // Stressor() non-null. With pins 0 and 2 kept, two new stressors go to pins 1 and 3; once
        // no pin is free, a stressor goes without.
        const auto free = std::find_if(m_StressorsWithPin.begin(), m_StressorsWithPin.end(),
                                       [](const auto& pin) { return pin && !pin->Stressor(); });
        if (free != m_StressorsWithPin.end())
            (*free)->SetStressor(*stressor);
    }
}

template <auto Handler, class Notification>
void MenuScreenPyramid::Listen(Notification& notification, bool listen) {
    if (listen)
        notification.template Subscribe<Handler>(*this);
    else
        notification.template Unsubscribe<Handler>(*this);
}

void MenuScreenPyramid::ListenToPins(bool listen) {
    for (const auto& handle : m_StressorsWithPin)
        if (StressorWithPin* pin = handle.Get()) {
            Listen<&MenuScreenPyramid::HideTutorial>(pin->OnBeginDrag, listen);
            Listen<&MenuScreenPyramid::CheckNextButton>(pin->OnPinUpdate, listen);
            Listen<&MenuScreenPyramid::CheckTutorial>(pin->OnPinUpdate, listen);
            // A pin chosen by tap is let go as soon as any pin is dragged instead.
            Listen<&MenuScreenPyramid::ClearPinSelection>(pin->OnBeginDrag, listen);
        }
}

void MenuScreenPyramid::OnDisable() {
    ClearPinSelection();
    ListenToPins(false);
}

void MenuScreenPyramid::CheckNextButton() {
    if (!m_NextButton)
        return;
    // An empty handle counts as not placed here, so a pin that is gone keeps the button locked.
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
    // Only marks the session; the pins keep their stressors until the next OnEnable reads the
    // flag.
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
    // Must be read before ClearPinSelection, which empties the handle.
    StressorWithPin* chosen = SelectedPin();
    ClearPinSelection();
    // Only a tap that hit no pin may drop the chosen one; a tap on the chosen pin, or on a pin
    // outside this page's list, just lets it go. CheckTutorial then brings back the overlay that
    // choosing had hidden, if no pin is placed.
    DraggableUIObject* draggable = chosen && !tapped ? chosen->Draggable() : nullptr;
    if (draggable && draggable->IsOverDropTarget(eventData.position))
        draggable->PlaceAt(eventData);
    else
        CheckTutorial();
}

void MenuScreenPyramid::SelectPin(StressorWithPin* pin) {
    // The old highlight goes off before the new one comes on, so choosing the same pin twice still
    // leaves it highlighted.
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
