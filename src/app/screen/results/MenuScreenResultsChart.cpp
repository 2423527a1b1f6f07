/*
 * Fills the label from Player's selection and the influence values found at activation, so a later
 * change shows only after the next one.
 */
#include "app/screen/results/MenuScreenResultsChart.h"

#include "app/Player.h"
#include "app/screen/results/PatternText.h"
#include "platform/core/TextCase.h"

namespace Corvane::Quintara::Screen::Results {

void MenuScreenResultsChart::OnEnable() {
    if (m_Label)
        m_Label->SetText(PatternText::Fill(m_Pattern, {KeywordList()}));
}

std::string MenuScreenResultsChart::KeywordList() const {
    std::string list;
    for (const Stressors::Stressor* stressor : Player::SelectedStressors()) {
        if (!IsOfClass(stressor->MyInfluence(), m_Type))
            continue;
        // The separator precedes each later match, so none trails: A and B give "A, B".
        if (!list.empty())
            list += ", ";
        list += Engine::TextCase::ToUpper(stressor->Keyword());
    }
    return list;
}

} // namespace Corvane::Quintara::Screen::Results
