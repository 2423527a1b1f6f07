/*
 * Runs the selection page as a small state machine whose state is held in its event subscriptions.
 * While choosing, it listens with NewStressorSelected; once full, with StressorUnselected, and
 * each handler swaps itself for the other. UpdateCount and UpdateQuintara listen to both events
 * throughout and redraw from Player's selection, so the page keeps no count of its own. OnEnable
 * picks the starting state and OnDisable drops every subscription.
 */
#include "app/screen/select/MenuScreenSelect.h"

#include "app/Player.h"
#include "extensions/ListExtensions.h"
#include "platform/core/TextCase.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"

#include <algorithm>
#include <string>

namespace Corvane::Quintara::Screen {

using Self = MenuScreenSelect;

void MenuScreenSelect::OnEnable() {
    if (m_IsNewSession) {
        // Runs before any subscription, so notifications raised while the toggles are cleared do
        // not reach this page's handlers.
        StartNewSession();
        Player::OnStressorSelected.Subscribe<&Self::NewStressorSelected>(*this);
        m_IsNewSession = false;
    } else if (NumberChosen() == m_MaxSelections) {
        Player::OnStressorUnselected.Subscribe<&Self::StressorUnselected>(*this);
    } else {
        Player::OnStressorSelected.Subscribe<&Self::NewStressorSelected>(*this);
    }
    Player::OnStressorSelected.Subscribe<&Self::UpdateCount>(*this);
    Player::OnStressorUnselected.Subscribe<&Self::UpdateCount>(*this);
    Player::OnStressorSelected.Subscribe<&Self::UpdateQuintara>(*this);
    Player::OnStressorUnselected.Subscribe<&Self::UpdateQuintara>(*this);
    // Called directly because the events report only later changes, not the choices already made.
    UpdateCount();
    UpdateQuintara();
}

void MenuScreenSelect::OnDisable() {
    // Just one of these first two handlers is subscribed at this point, depending on the state, so
    // both are removed without asking which.
    Player::OnStressorSelected.Unsubscribe<&Self::NewStressorSelected>(*this);
    Player::OnStressorUnselected.Unsubscribe<&Self::StressorUnselected>(*this);
    Player::OnStressorSelected.Unsubscribe<&Self::UpdateCount>(*this);
    Player::OnStressorUnselected.Unsubscribe<&Self::UpdateCount>(*this);
    Player::OnStressorSelected.Unsubscribe<&Self::UpdateQuintara>(*this);
    Player::OnStressorUnselected.Unsubscribe<&Self::UpdateQuintara>(*this);
}

void MenuScreenSelect::StartNewSession() {
    // When the catalogue is longer than the list, the shuffle also decides which stressors appear:
    // of 30 with 20 entries, the last 10 stay out.
    Extensions::ListExtensions::Shuffle(m_AllStressors);
    // Only as many entries as the catalogue can fill; the content builds no more than that.
    const std::size_t shown = std::min(m_AllSelectStressors.size(), m_AllStressors.size());
    for (std::size_t index = 0; index < shown; ++index) {
        SelectStressor* entry = m_AllSelectStressors[index].Get();
        if (!entry)
            continue;
        // Set first: switching off a toggle that was on unselects the entry it now shows.
        entry->SetStressor(*m_AllStressors[index]);
        if (Engine::Toggle* toggle = entry->GetToggle()) {
            toggle->SetIsOn(false);
            // An entry that was off when the previous session became full is still locked, so
            // clearing the toggle alone would not make it usable.
            toggle->SetInteractable(true);
        }
    }
    SetNextButtonInteractable(false);
}

void MenuScreenSelect::NewStressorSelected() {
    // The count must already include the new stressor. With a maximum of 5, the calls at 1 to 4
    // return here and the one at 5 goes on.
    if (NumberChosen() != m_MaxSelections)
        return;
    LockEntriesThatAreOff();
    // From here the next change of state is a removal, so the page stops waiting for the maximum
    // and listens for that instead.
    Player::OnStressorSelected.Unsubscribe<&Self::NewStressorSelected>(*this);
    Player::OnStressorUnselected.Subscribe<&Self::StressorUnselected>(*this);
    SetNextButtonInteractable(true);
}

// Subscribed only while full, so any removal drops below the maximum and no count check is needed.
// Further removals do not come here until the maximum is reached again.
void MenuScreenSelect::StressorUnselected() {
    UnlockEntries();
    Player::OnStressorSelected.Subscribe<&Self::NewStressorSelected>(*this);
    Player::OnStressorUnselected.Unsubscribe<&Self::StressorUnselected>(*this);
    SetNextButtonInteractable(false);
}

void MenuScreenSelect::UpdateCount() {
    const std::int32_t chosen = NumberChosen();
    if (m_Counter)
        m_Counter->SetText(std::to_string(chosen));
    // With a maximum of 5, a count of 4 shows the locked picture and 5 the unlocked one.
    if (m_CounterBg)
        m_CounterBg->SetSprite(chosen >= m_MaxSelections ? m_CounterUnlocked : m_CounterLocked);
}

void MenuScreenSelect::UpdateQuintara() {
    const auto chosen = Player::SelectedStressors();
    // Loops over the labels instead of the selection, so corners past its end are emptied: with
    // three chosen, corners 3 and 4 lose any old keyword.
    for (std::size_t corner = 0; corner < m_QuintaraStressors.size(); ++corner)
        if (Engine::Text* label = m_QuintaraStressors[corner].Get())
            label->SetText(corner < chosen.size() ? Engine::TextCase::ToUpper(chosen[corner]->Keyword())
                                                  : std::string());
}

bool MenuScreenSelect::HasStressor(std::string_view keyword) const {
    // Converted once, outside the search. An empty selection gives false.
    const std::string wanted = Engine::TextCase::ToUpper(keyword);
    const auto chosen = Player::SelectedStressors();
    return std::any_of(chosen.begin(), chosen.end(), [&](const Stressors::Stressor* stressor) {
        return Engine::TextCase::ToUpper(stressor->Keyword()) == wanted;
    });
}

void MenuScreenSelect::Reset() {
    // Only raises the flag. The shuffle and the clearing wait for the next OnEnable, so until then
    // the entries stay as they are.
    m_IsNewSession = true;
}

void MenuScreenSelect::LockEntriesThatAreOff() const {
    // Entries that are on stay interactable, because switching one off is how the person leaves
    // the full state.
    for (const auto& entry : m_AllSelectStressors)
        if (Engine::Toggle* toggle = entry ? entry->GetToggle() : nullptr; toggle && !toggle->IsOn())
            toggle->SetInteractable(false);
}

void MenuScreenSelect::UnlockEntries() const {
    // Covers the entries that are on as well; they were never locked, so this changes nothing for
    // them.
    for (const auto& entry : m_AllSelectStressors)
        if (Engine::Toggle* toggle = entry ? entry->GetToggle() : nullptr)
            toggle->SetInteractable(true);
}

void MenuScreenSelect::SetNextButtonInteractable(bool interactable) const {
    if (m_NextButton)
        m_NextButton->SetInteractable(interactable);
}

std::int32_t MenuScreenSelect::NumberChosen() {
    // Asks Player each time and converts to a signed number to match the type of m_MaxSelections.
    return static_cast<std::int32_t>(Player::SelectedStressors().size());
}

} // namespace Corvane::Quintara::Screen
