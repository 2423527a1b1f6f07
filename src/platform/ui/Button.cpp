/*
 * Raises onClick for a pointer click while the button is active, enabled and interactable.
 */
#include "platform/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable())
        onClick.Raise();
}

} // namespace Engine
