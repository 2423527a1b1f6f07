/*
 * Clicks go through OnSubmit and both setters through Set, so the interactable check and the
 * change check each stand in one place. The graphic is matched to the value on a change, on
 * assignment and on enabling.
 */
#include "platform/ui/widgets/Toggle.h"

#include "platform/ui/drawing/AssignIfChanged.h"
#include "platform/ui/drawing/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool isOn) {
    Set(isOn, true);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    Set(isOn, false);
}

void Toggle::Set(bool isOn, bool notify) {
    if (!AssignIfChanged(m_IsOn, isOn))
        return;
    // Before the event, so listeners find the graphic already matching the value.
    ShowGraphic();
    if (notify)
        onValueChanged.Raise(m_IsOn);
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    OnSubmit();
}

void Toggle::OnSubmit() {
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() const {
    if (Graphic* graphic = m_Graphic.Get())
        graphic->SetEnabled(m_IsOn);
}

} // namespace Engine
