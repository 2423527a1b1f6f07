#include "app/screen/results/MenuScreenResultsTab.h"

#include "platform/scene/GameObject.h"

namespace Corvane::Quintara::Screen::Results {

void MenuScreenResultsTab::AddStressor(Engine::GameObject& stressor) const {
    if (!m_Grid)
        return;
    // Also when it is in this grid already: it moves behind the objects added since.
    stressor.GetTransform().SetParent(m_Grid.Get());
    stressor.GetTransform().SetAsLastSibling();
}

} // namespace Corvane::Quintara::Screen::Results
