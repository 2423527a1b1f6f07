/*
 * Holds the tip, opening and chart steps shared by the list pages, each skipping an object that is
 * gone.
 */
#include "app/screen/results/MenuScreenResults.h"

#include "app/screen/results/MenuScreenResultsTipPopup.h"
#include "platform/scene/GameObject.h"

namespace Corvane::Quintara::Screen::Results {

void MenuScreenResults::ShowTip(const std::string& title, const std::string& tip) {
    if (m_TipPopup)
        m_TipPopup->Show(title, tip);
}

void MenuScreenResults::ShowList(const Engine::Handle<Engine::RectTransform>& content,
                                 const Engine::Handle<Engine::GameObject>& quintara) {
    ShowContentFromStart(content);
    if (quintara)
        quintara->SetActive(true);
}

// Counterpart of ShowList: the chart has to be off beforehand for switching it on to count as a
// new activation.
void MenuScreenResults::HideChart(const Engine::Handle<Engine::GameObject>& quintara) {
    if (quintara)
        quintara->SetActive(false);
}

} // namespace Corvane::Quintara::Screen::Results
