/*
 * Shows its list and chart on activation, then decides whether the previous-page button is
 * visible.
 */
#include "app/screen/results/MenuScreenResultsMenos.h"

#include "app/Player.h"

namespace Corvane::Quintara::Screen::Results {

void MenuScreenResultsMenos::Reset() {
    HideChart(m_Quintara);
}

void MenuScreenResultsMenos::OnEnable() {
    ShowList(m_Content, m_Quintara);
    const bool moreInfluencePageExists = Player::HasAnyMoreInfluence();
    // Set both ways, so the result for an earlier selection does not linger.
    if (m_PrevButton)
        m_PrevButton->SetActive(moreInfluencePageExists);
}

} // namespace Corvane::Quintara::Screen::Results
