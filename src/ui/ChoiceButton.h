#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/widgets/IAccessible.h"

namespace Corvane::UI {

// One option of a choice made with buttons side by side (a text size, an answer): drawn in the
// chosen look while it is the chosen option, and read by a screen reader as a toggle named by its
// label, on while it is the chosen one. Sits on the button's object; whoever owns the choice
// says which option is chosen.
class ChoiceButton : public Engine::Behaviour, public Engine::IAccessible {
public:
    struct Look {
        Engine::Color fill;
        Engine::Color label;
    };

    void SetLooks(Look chosen, Look other);
    void SetChosen(bool chosen);
    bool Chosen() const { return m_Chosen; }

    void Describe(Engine::AccessibleNode& node) const override;

private:
    void Paint() const;

    Look m_ChosenLook;
    Look m_OtherLook;
    bool m_Chosen = false;
};

} // namespace Corvane::UI
