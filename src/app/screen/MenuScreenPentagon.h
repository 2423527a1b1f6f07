#pragma once

#include "app/screen/MenuScreen.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/Task.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Corvane::Quintara {
class MenuController;
}

namespace Corvane::Quintara::Screen {

// The pentagon assembly: shows the chosen keywords as a list of items and flies them, one after
// the other, onto the corners of a pentagon; each landing hides the item and shows its corner,
// labelled alike. A second after it becomes active the flights begin, and once the last one has
// landed and the page has paused it asks the controller for the next screen by itself. The fill
// is a task of this page: leaving the page stops it for good, and nothing more is requested.
// Every visit starts over from the items' authored places, which the first activation stores.
class MenuScreenPentagon : public MenuScreen {
public:
    // Authored settings, set once while the scene is built. Item i flies to corner i; each carries
    // its text on itself or below it.
    void SetStressorsList(std::vector<Engine::Handle<Engine::RectTransform>> items) {
        m_StressorsList = std::move(items);
    }
    const std::vector<Engine::Handle<Engine::RectTransform>>& StressorsList() const {
        return m_StressorsList;
    }
    void SetStressorsPentagon(std::vector<Engine::Handle<Engine::RectTransform>> corners) {
        m_StressorsPentagon = std::move(corners);
    }
    const std::vector<Engine::Handle<Engine::RectTransform>>& StressorsPentagon() const {
        return m_StressorsPentagon;
    }
    // Seconds of one flight; 0 or less lands every item at once.
    void SetTweenDuration(float seconds) { m_TweenDuration = seconds; }
    // From the elapsed fraction of a flight to the weight of the way flown (clamped to 0..1).
    void SetTweenCurve(Engine::AnimationCurve curve) { m_TweenCurve = std::move(curve); }
    void SetDelayBetweenTweens(float seconds) { m_DelayBetweenTweens = seconds; }
    void SetTimeToChangeScreen(float seconds) { m_TimeToChangeScreen = seconds; }
    // Authored: false for a person who asked for less motion; each item then fades out where it
    // stands over the flight's time (through its CanvasGroup) instead of moving, and its corner
    // shows when it would have landed.
    void SetFlies(bool flies) { m_Flies = flies; }
    void SetMenuController(Engine::Handle<MenuController> controller) { m_MenuController = controller; }

    // The items' authored local places, none until the first activation.
    const std::optional<std::vector<Engine::Vector3>>& StressorsListPosition() const {
        return m_StressorsListPosition;
    }

    // Waits a second, flies every item onto its corner with a pause after each landing, pauses
    // once more and moves on.
    Engine::Task FillPentagon();

protected:
    void OnEnable() override;

private:
    // The first visit stores the items' authored places, every later one puts them back there.
    void PutItemsInPlace();
    // Items labelled and shown.
    void ShowItems() const;
    // Corners labelled and hidden.
    void HideCorners() const;
    Engine::Task Fly(Engine::Handle<Engine::RectTransform> item,
                     Engine::Handle<Engine::RectTransform> corner);
    // Item i's corner, none when there are fewer corners or it is gone.
    Engine::Handle<Engine::RectTransform> CornerFor(std::size_t item) const;

    std::vector<Engine::Handle<Engine::RectTransform>> m_StressorsList;
    std::vector<Engine::Handle<Engine::RectTransform>> m_StressorsPentagon;
    float m_TweenDuration = 0.5f;
    Engine::AnimationCurve m_TweenCurve;
    float m_DelayBetweenTweens = 0.2f;
    float m_TimeToChangeScreen = 1.0f;
    bool m_Flies = true;
    Engine::Handle<MenuController> m_MenuController;
    std::optional<std::vector<Engine::Vector3>> m_StressorsListPosition;
};

} // namespace Corvane::Quintara::Screen
