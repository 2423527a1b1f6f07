#pragma once

#include "app/screen/MenuScreen.h"
#include "platform/scene/Handle.h"

#include <string>

namespace Engine {
class GameObject;
class RectTransform;
} // namespace Engine

namespace Corvane::Quintara::Screen::Results {

class MenuScreenResultsTipPopup;

// Base of the two list pages: a page with a popup for its tips, and the opening both pages share
// (content from the top, the pentagon chart switched on so that its growth starts again).
class MenuScreenResults : public MenuScreen {
public:
    // Authored: the popup that shows this page's tips.
    void SetTipPopup(Engine::Handle<MenuScreenResultsTipPopup> tipPopup) { m_TipPopup = tipPopup; }
    const Engine::Handle<MenuScreenResultsTipPopup>& TipPopup() const { return m_TipPopup; }

    void ShowTip(const std::string& title, const std::string& tip);

protected:
    static void ShowList(const Engine::Handle<Engine::RectTransform>& content,
                         const Engine::Handle<Engine::GameObject>& quintara);
    static void HideChart(const Engine::Handle<Engine::GameObject>& quintara);

private:
    Engine::Handle<MenuScreenResultsTipPopup> m_TipPopup;
};

} // namespace Corvane::Quintara::Screen::Results
