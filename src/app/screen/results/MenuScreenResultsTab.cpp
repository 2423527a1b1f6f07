#include "app/screen/results/MenuScreenResultsTab.h"

#include "platform/scene/GameObject.h"

namespace Corvane::Quintara::Screen::Results {

void MenuScreenResultsTab::AddStressor(Engine::GameObject& stressor) const {
    if (m_Grid)
        stressor.GetTransform().SetParent(m_Grid.Get());
}

} // namespace Corvane::Quintara::Screen::Results
