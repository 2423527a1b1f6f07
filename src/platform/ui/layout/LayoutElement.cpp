/*
 * Holds per-object layout overrides and marks the layout dirty when a value of an active element
 * really changes, or when the element is enabled or disabled.
 */
#include "platform/ui/layout/LayoutElement.h"

#include "platform/ui/drawing/AssignIfChanged.h"
#include "platform/ui/drawing/UiRegistry.h"

namespace Engine {

LayoutElement::LayoutElement() : UIBehaviour(Kind::LayoutElement) {}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (AssignIfChanged(m_IgnoreLayout, ignore) && IsActiveAndEnabled())
        Registry().MarkLayoutDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (AssignIfChanged(m_LayoutPriority, priority) && IsActiveAndEnabled())
        Registry().MarkLayoutDirty();
}

void LayoutElement::Set(float& field, float value) {
    // While inactive only the field is stored; OnEnable marks the layout dirty, so the new value
    // is picked up then.
    if (AssignIfChanged(field, value) && IsActiveAndEnabled())
        Registry().MarkLayoutDirty();
}

void LayoutElement::OnEnable() {
    Registry().MarkLayoutDirty();
}

void LayoutElement::OnDisable() {
    Registry().MarkLayoutDirty();
}

} // namespace Engine
