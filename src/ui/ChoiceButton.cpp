/*
 * Holds two looks and a flag, and paints the look the flag selects onto the button's graphic and
 * its label. Both setters repaint at once, so they may be called in either order, while the
 * accessible description is built from the current state when asked for.
 */
#include "ui/ChoiceButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/AccessibleNode.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace Corvane::UI {

void ChoiceButton::SetLooks(Look chosen, Look other) {
    m_ChosenLook = chosen;
    m_OtherLook = other;
    Paint();
}

void ChoiceButton::SetChosen(bool chosen) {
    m_Chosen = chosen;
    Paint();
}

void ChoiceButton::Paint() const {
    const Look& look = m_Chosen ? m_ChosenLook : m_OtherLook;
    const auto* button = GetGameObject().GetComponent<Engine::Button>();
    // Without a button or a target graphic the fill is skipped, but the label still gets its
    // colour.
    if (Engine::Graphic* face = button ? button->TargetGraphic() : nullptr)
        face->SetColor(look.fill);
    if (auto* label = GetGameObject().GetComponentInChildren<Engine::Text>())
        label->SetColor(look.label);
}

void ChoiceButton::Describe(Engine::AccessibleNode& node) const {
    node.role = Engine::AccessibleNode::Role::Toggle;
    const auto* label = GetGameObject().GetComponentInChildren<Engine::Text>();
    node.name = label ? label->GetText() : std::string();
    node.checked = m_Chosen;
    const auto* button = GetGameObject().GetComponent<Engine::Button>();
    // An object with no button reads as enabled.
    node.enabled = !button || button->IsInteractable();
}

} // namespace Corvane::UI
