#pragma once

#include "app/screen/MenuScreen.h"
#include "app/stressors/Stressor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"

#include <vector>

namespace Corvane::Quintara::Screen::Results {

class MenuScreenResultsTab;

// The circles page (screen CIRCULOS): each time it opens, every chosen stressor's object shows
// the keyword in capitals and moves to the end of the first tab of its category (where no tab has
// the category it stays put); closing gathers every object back in the holding container, in
// array order, before the close animation starts.
class MenuScreenResultsCirculos : public MenuScreen {
public:
    // Authored: the category tabs, searched in order; one object per position of the selection;
    // the container holding the objects while they are in no tab.
    void SetTabs(std::vector<Engine::Handle<MenuScreenResultsTab>> tabs) { m_Tabs = std::move(tabs); }
    void SetStressors(std::vector<Engine::Handle<Engine::GameObject>> stressors) {
        m_Stressors = std::move(stressors);
    }
    const std::vector<Engine::Handle<Engine::GameObject>>& Stressors() const { return m_Stressors; }
    void SetStressorsParent(Engine::Handle<Engine::RectTransform> parent) { m_StressorsParent = parent; }

    Engine::Task Close() override;
    // Opens the maker's blog, the same page as the other blog links.
    void OpenBlog();

protected:
    void OnEnable() override;

private:
    const MenuScreenResultsTab* TabOf(const Quintara::Stressors::Stressor& stressor) const;
    void GatherStressors() const;

    std::vector<Engine::Handle<MenuScreenResultsTab>> m_Tabs;
    std::vector<Engine::Handle<Engine::GameObject>> m_Stressors;
    Engine::Handle<Engine::RectTransform> m_StressorsParent;
};

} // namespace Corvane::Quintara::Screen::Results
