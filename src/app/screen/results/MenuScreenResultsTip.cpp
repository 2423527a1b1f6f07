/*
 * Forwards the authored title and text to the page's ShowTip; without a page it does nothing.
 */
#include "app/screen/results/MenuScreenResultsTip.h"

#include "app/screen/results/MenuScreenResults.h"

namespace Corvane::Quintara::Screen::Results {

void MenuScreenResultsTip::ShowTip() {
    if (m_MenuScreenResults)
        m_MenuScreenResults->ShowTip(m_Title, m_Tip);
}

} // namespace Corvane::Quintara::Screen::Results
