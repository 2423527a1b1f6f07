/*
 * Moves the app between its ordered screens and picks the next result page from the user's
 * selection. Plain navigation computes a clamped index and goes through MoveTo, while result
 * navigation goes through ChangeToResult, which also records the page; both end in ChangeScreen.
 * That method checks both screens, moves the index, and then either swaps them at once or starts
 * the close-then-open task.
 */
#include "app/MenuController.h"

#include "app/Player.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Corvane::Quintara {

using Screen::MenuScreen;

std::string MenuController::ResultScreensName(ResultScreens screen) {
    switch (screen) {
    case ResultScreens::MAIS:
        return "MAIS";
    case ResultScreens::MENOS:
        return "MENOS";
    case ResultScreens::CIRCULOS:
        return "CIRCULOS";
    }
    // There is no default case, so a value outside the enum, such as the initial 0, falls through
    // to here and gives "0".
    return std::to_string(static_cast<std::int32_t>(screen));
}

void MenuController::Start() {
    m_CurrentScreen = 0;
    for (const auto& screen : m_Screens)
        if (screen)
            screen->GetGameObject().SetActive(false);
    MenuScreen* first = ScreenAt(0);
    if (!first)
        return;
    first->GetGameObject().SetActive(true);
    StartCoroutine(first->Open());
}

void MenuController::ChangeScreen(int menuIndex, bool animate) {
    // Both screens are looked up before anything changes, so a bad request leaves the index where
    // it was.
    MenuScreen* from = ScreenAt(m_CurrentScreen);
    MenuScreen* to = ScreenAt(menuIndex);
    if (!from || !to)
        return;
    // The index moves before the change runs any step: a page without an animator opens within
    // StartCoroutine, and what it does on becoming active must already see itself as current.
    m_CurrentScreen = menuIndex;
    if (animate) {
        StartCoroutine(ChangeScreenAnimated(from, to));
    } else {
        from->GetGameObject().SetActive(false);
        to->GetGameObject().SetActive(true);
    }
}

Engine::Task MenuController::ChangeScreenAnimated(Engine::Handle<MenuScreen> screenFrom,
                                                  Engine::Handle<MenuScreen> screenTo) {
    if (screenFrom)
        co_await screenFrom->Close();
    // Tested only after the close has finished, because the target may have been destroyed while
    // the task was waiting.
    if (screenTo)
        co_await screenTo->Open();
}

void MenuController::NextScreen() {
    // With nine screens and the last one current, min(9, 8) gives 8 and MoveTo does nothing.
    MoveTo(std::min(m_CurrentScreen + 1, static_cast<int>(m_Screens.size()) - 1));
}

void MenuController::PrevScreen() {
    MoveTo(std::max(m_CurrentScreen - 1, 0));
}

void MenuController::Prev2Screens() {
    MoveTo(std::max(m_CurrentScreen - 2, 0));
}

void MenuController::GoToFirstScreen() {
    MoveTo(0);
}

void MenuController::ShowResultScreen() {
    // From screen 5 this gives 6 or 7. An empty selection has no entry of more influence, so it
    // also leads to 7.
    ChangeToResult(Player::HasAnyMoreInfluence() ? m_CurrentScreen + 1 : m_CurrentScreen + 2);
}

void MenuController::NextResultScreen() {
    // The recorded page selects the case but the steps count from m_CurrentScreen, so the targets
    // are right only while both name the same page.
    switch (m_CurrentResultScreen) {
    case ResultScreens::MENOS:
        return ChangeToResult(m_CurrentScreen + 1);
    case ResultScreens::MAIS:
        return ChangeToResult(Player::HasAnyLessInfluence() ? m_CurrentScreen + 1 : m_CurrentScreen + 2);
    default:
        return ChangeScreen(static_cast<int>(m_CurrentResultScreen), true);
    }
}

void MenuController::PrevResultScreen() {
    switch (m_CurrentResultScreen) {
    case ResultScreens::MENOS:
        return ChangeToResult(m_CurrentScreen - 1);
    case ResultScreens::CIRCULOS:
        // From 8 this gives 7, or 6 when MENOS would have nothing to show.
        return ChangeToResult(Player::HasAnyLessInfluence() ? m_CurrentScreen - 1 : m_CurrentScreen - 2);
    default:
        return ChangeScreen(static_cast<int>(m_CurrentResultScreen), true);
    }
}

void MenuController::Reset() {
    for (const auto& screen : m_Screens)
        if (screen)
            screen->Reset();
}

MenuScreen* MenuController::ScreenAt(int index) const {
    const bool inside = index >= 0 && index < static_cast<int>(m_Screens.size());
    MenuScreen* screen = inside ? m_Screens[static_cast<std::size_t>(index)].Get() : nullptr;
    if (!screen)
        Engine::Log::Error("MenuController has no screen " + std::to_string(index));
    return screen;
}

void MenuController::MoveTo(int target) {
    // Without this test, going back from screen 0 would close and reopen it.
    if (target != m_CurrentScreen)
        ChangeScreen(target, true);
}

void MenuController::ChangeToResult(int target) {
    // Recorded before the change starts, so a screen that opens during the call already reads the
    // new result page.
    m_CurrentResultScreen = static_cast<ResultScreens>(target);
    ChangeScreen(target, true);
}

} // namespace Corvane::Quintara
