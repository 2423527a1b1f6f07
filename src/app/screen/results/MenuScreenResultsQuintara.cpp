/*
 * Turns the selection into corner labels and corner values, matched by position: label i and value
 * i belong to the i-th selected stressor. The labels are written at once, while the drawing grows
 * in a coroutine.
 */
#include "app/screen/results/MenuScreenResultsQuintara.h"

#include "app/Player.h"
#include "app/screen/results/MenuScreenResultsQuintaraDraw.h"
#include "platform/core/TextCase.h"
#include "platform/ui/widgets/Text.h"

namespace Corvane::Quintara::Screen::Results {

void MenuScreenResultsQuintara::OnEnable() {
    ShowLabels();
    StartCoroutine(SetPentagons());
}

void MenuScreenResultsQuintara::ShowLabels() const {
    const auto selected = Player::SelectedStressors();
    for (std::size_t i = 0; i < selected.size() && i < m_Stressors.size(); ++i) {
        const Engine::Handle<Engine::GameObject>& label = m_Stressors[i];
        if (!label)
            continue;
        if (auto* text = label->GetComponentInChildren<Engine::Text>(true))
            text->SetText(Engine::TextCase::ToUpper(selected[i]->Keyword()));
        // Set to on or off for each label visited, so one shown for an earlier selection
        // disappears when its stressor is now in another class.
        label->SetActive(IsOfClass(selected[i]->MyInfluence(), m_Type));
    }
}

Engine::Task MenuScreenResultsQuintara::SetPentagons() {
    const auto selected = Player::SelectedStressors();
    // Starts with five zeros, so three selected stressors give three ratings followed by 0, 0.
    std::vector<float> values(Corners, 0.0f);
    for (std::size_t k = 0; k < Corners && k < selected.size(); ++k)
        values[k] = selected[k]->MyInfluence();
    if (m_QuintaraDraw)
        co_await m_QuintaraDraw->SetQuintara(std::move(values));
}

} // namespace Corvane::Quintara::Screen::Results
