#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

#include <string>

namespace Corvane::Quintara::Screen::Results {

class MenuScreenResults;

// A tip's control on a list page: a tap shows the tip's title and text in the page's popup.
class MenuScreenResultsTip : public Engine::Behaviour {
public:
    // Authored: the texts shown in the popup and the page whose popup shows them.
    void SetTitle(std::string title) { m_Title = std::move(title); }
    const std::string& Title() const { return m_Title; }
    void SetTip(std::string tip) { m_Tip = std::move(tip); }
    const std::string& Tip() const { return m_Tip; }
    void SetMenuScreenResults(Engine::Handle<MenuScreenResults> page) { m_MenuScreenResults = page; }

    void ShowTip();

private:
    std::string m_Title;
    std::string m_Tip;
    Engine::Handle<MenuScreenResults> m_MenuScreenResults;
};

} // namespace Corvane::Quintara::Screen::Results
