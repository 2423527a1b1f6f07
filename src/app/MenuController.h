#pragma once

#include "app/screen/MenuScreen.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Quintara {

// The spine of the flow: owns the ordered screens, shows screen 0 at start and moves between
// screens on request. An animated move closes the current screen and only then opens the
// target, as a task of this controller (which stays active for the whole run). The current
// index moves at the moment of the request, so a second request made while the first still
// animates starts from the first one's target. The list must hold every page (index 0 the
// intro, 5 the reduce pyramid, 6 to 8 the result pages); an index outside it, or a missing
// screen, is logged as an error and changes nothing.
class MenuController : public Engine::Behaviour {
public:
    enum class ResultScreens : std::int32_t {
        MAIS = 6,
        MENOS = 7,
        CIRCULOS = 8,
    };
    // The value's name ("MAIS"); the number as text for any other value.
    static std::string ResultScreensName(ResultScreens screen);

    // Authored: every screen, in flow order. Set once while building the scene.
    void SetScreens(std::vector<Engine::Handle<Screen::MenuScreen>> screens) {
        m_Screens = std::move(screens);
    }
    const std::vector<Engine::Handle<Screen::MenuScreen>>& Screens() const { return m_Screens; }

    int CurrentScreen() const { return m_CurrentScreen; }
    // The result page last chosen by the result navigation; 0 before the first one.
    ResultScreens CurrentResultScreen() const { return m_CurrentResultScreen; }

    // Makes screen `menuIndex` current: animated (as a task of this controller) or at once.
    void ChangeScreen(int menuIndex, bool animate);
    // Closes `screenFrom`, then opens `screenTo`.
    Engine::Task ChangeScreenAnimated(Engine::Handle<Screen::MenuScreen> screenFrom,
                                      Engine::Handle<Screen::MenuScreen> screenTo);

    void NextScreen();
    void PrevScreen();
    // Two back, past a page that moves on by itself.
    void Prev2Screens();
    void GoToFirstScreen();

    // From the reduce pyramid into MAIS when some chosen stressor is of more influence, else MENOS.
    void ShowResultScreen();
    // From MAIS to MENOS (or CIRCULOS when no chosen stressor is of less influence); from MENOS to CIRCULOS.
    void NextResultScreen();
    // From CIRCULOS to MENOS (or MAIS when no chosen stressor is of less influence); from MENOS to MAIS.
    void PrevResultScreen();

    // Asks every screen, in list order, to reset itself for a new assessment; the current
    // screen stays shown.
    void Reset();

protected:
    // Deactivates every screen, activates screen 0 and plays its "in".
    void Start() override;

private:
    // The screen at `index`, or none (logged) when the index is outside the list or the screen is gone.
    Screen::MenuScreen* ScreenAt(int index) const;
    // Animated change unless the target is already current.
    void MoveTo(int target);
    void ChangeToResult(int target);

    std::vector<Engine::Handle<Screen::MenuScreen>> m_Screens;
    int m_CurrentScreen = 0;
    ResultScreens m_CurrentResultScreen{0};
};

} // namespace Corvane::Quintara
