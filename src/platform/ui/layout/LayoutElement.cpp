#include "platform/ui/layout/LayoutElement.h"

#include "platform/ui/UiSystem.h"

namespace Engine {

LayoutElement::LayoutElement() : UIBehaviour(Kind::LayoutElement) {}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (m_IgnoreLayout == ignore)
        return;
    m_IgnoreLayout = ignore;
    if (IsActiveAndEnabled())
        System().MarkLayoutDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (m_LayoutPriority == priority)
        return;
    m_LayoutPriority = priority;
    if (IsActiveAndEnabled())
        System().MarkLayoutDirty();
}

void LayoutElement::Set(float& field, float value) {
    if (field == value)
        return;
    field = value;
    if (IsActiveAndEnabled())
        System().MarkLayoutDirty();
}

void LayoutElement::OnEnable() {
    System().MarkLayoutDirty();
}

void LayoutElement::OnDisable() {
    System().MarkLayoutDirty();
}

} // namespace Engine
