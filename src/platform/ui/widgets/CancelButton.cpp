/*
 * Checks the button before pressing it, since the result must tell whether the request was used
 * up.
 */
#include "platform/ui/widgets/CancelButton.h"

#include "platform/ui/widgets/Button.h"

namespace Engine {

bool CancelButton::OnCancel() {
    Button* button = m_Button.Get();
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable())
        return false;
    button->OnSubmit();
    return true;
}

} // namespace Engine
