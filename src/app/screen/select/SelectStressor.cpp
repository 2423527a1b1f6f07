/*
 * Ties one row of the list to Player's selection: SetStressor remembers the entry, and each later
 * toggle change recolours the label and passes that same entry on.
 */
#include "app/screen/select/SelectStressor.h"

#include "app/Player.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"

namespace Corvane::Quintara::Screen {

void SelectStressor::SetStressor(Stressors::Stressor& stressor) {
    m_Stressor = &stressor;
    if (m_Label)
        m_Label->SetText(stressor.FullName());
}

void SelectStressor::OnSelectChanged(bool isSelected) {
    // The label is optional; without one the selection below still changes.
    if (m_Label)
        m_Label->SetColor(isSelected ? m_SelectedColor : m_UnselectedColor);
    if (!m_Stressor)
        return;
    if (isSelected)
        Player::SelectStressor(*m_Stressor);
    else
        Player::UnselectStressor(*m_Stressor);
}

Engine::Toggle* SelectStressor::GetToggle() const {
    return GetGameObject().GetComponentInChildren<Engine::Toggle>(true);
}

} // namespace Corvane::Quintara::Screen
