/*
 * Passes this page's content and chart to ShowList on activation, and its chart to HideChart on
 * reset.
 */
#include "app/screen/results/MenuScreenResultsMais.h"

namespace Corvane::Quintara::Screen::Results {

void MenuScreenResultsMais::Reset() {
    HideChart(m_Quintara);
}

void MenuScreenResultsMais::OnEnable() {
    ShowList(m_Content, m_Quintara);
}

} // namespace Corvane::Quintara::Screen::Results
