/*
 * Drops a click silently while the button is inactive, disabled or not interactable.
 */
#include "platform/ui/widgets/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable())
        onClick.Raise();
}

} // namespace Engine
