/*
 * Sends taps and key submits through one check before onClick is raised.
 */
#include "platform/ui/widgets/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData&) {
    OnSubmit();
}

void Button::OnSubmit() {
    if (IsActiveAndEnabled() && IsInteractable())
        onClick.Raise();
}

} // namespace Engine
