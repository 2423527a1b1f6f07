#pragma once

#include "app/screen/MenuScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/events/IPointerClickHandler.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Corvane::Quintara {
class StressorWithPin;
namespace Stressors {
class Stressor;
}
} // namespace Corvane::Quintara

namespace Corvane::Quintara::Screen {

// A pyramid page: each time it becomes active it binds one pin to each selected stressor,
// keeping the pins whose stressor is still selected as they were (a new assessment resets them
// all); its next button is interactable only while every pin lies on the pyramid, and its
// tutorial overlay shows while no pin is placed.
//
// Besides dragging, a pin can be placed with single taps: a tap on a pin chooses it (it shows
// its highlight), the next tap on the pyramid drops it there through the same drop test and
// scoring as a drag ending at that point; a tap anywhere else, or on the chosen pin again, lets
// it go. Taps on the page's own widgets reach the page, which handles clicks for its subtree.
class MenuScreenPyramid : public MenuScreen, public Engine::IPointerClickHandler {
public:
    // Authored: the page's pins in a fixed order, which decides which pin gets which stressor.
    void SetStressorsWithPin(std::vector<Engine::Handle<StressorWithPin>> pins) {
        m_StressorsWithPin = std::move(pins);
    }
    const std::vector<Engine::Handle<StressorWithPin>>& StressorsWithPin() const {
        return m_StressorsWithPin;
    }
    // Authored: the button this page locks until every pin is placed.
    void SetNextButton(Engine::Handle<Engine::Button> button) { m_NextButton = button; }
    // Authored: the tutorial overlay.
    void SetTutorial(Engine::Handle<Engine::GameObject> tutorial) { m_Tutorial = tutorial; }

    // True until the page has set itself up for the current assessment.
    bool IsNewSession() const { return m_IsNewSession; }

    // The next button is interactable when every pin is placed (also when there is no pin).
    void CheckNextButton();
    // The overlay shows while no pin is placed (also when there is no pin).
    void CheckTutorial();
    void HideTutorial();
    // A new assessment: the next activation resets every pin.
    void Reset() override;

    // The pin chosen for placing by tap, or none.
    StressorWithPin* SelectedPin() const { return m_SelectedPin.Get(); }
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Resets the pins of a new assessment, or those whose stressor is no longer selected;
    // answers the stressors that stay on their pins.
    std::vector<const Stressors::Stressor*> ResetOrRetainPins();
    // Gives every selected stressor without a pin the first free pin, in selection order.
    void BindUnpinnedStressors(const std::vector<const Stressors::Stressor*>& retained);
    // Subscribes to (or, with listen false, unsubscribes from) every pin's notifications.
    void ListenToPins(bool listen);
    template <auto Handler, class Notification>
    void Listen(Notification& notification, bool listen);
    bool IsOwnPin(const StressorWithPin& pin) const;
    // Chooses a pin for placing by tap (none lets the chosen one go).
    void SelectPin(StressorWithPin* pin);
    void ClearPinSelection();

    std::vector<Engine::Handle<StressorWithPin>> m_StressorsWithPin;
    Engine::Handle<Engine::Button> m_NextButton;
    Engine::Handle<Engine::GameObject> m_Tutorial;
    bool m_IsNewSession = true;
    Engine::Handle<StressorWithPin> m_SelectedPin;
};

} // namespace Corvane::Quintara::Screen
