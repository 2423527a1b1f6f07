#include "platform/ui/layout/LayoutElement.h"

#include "platform/ui/drawing/UiRegistry.h"

namespace Engine {

LayoutElement::LayoutElement() : UIBehaviour(Kind::LayoutElement) {}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (m_IgnoreLayout == ignore)
        return;
    m_IgnoreLayout = ignore;
    if (IsActiveAndEnabled())
        Registry().MarkLayoutDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (m_LayoutPriority == priority)
        return;
    m_LayoutPriority = priority;
    if (IsActiveAndEnabled())
        Registry().MarkLayoutDirty();
}

void LayoutElement::Set(float& field, float value) {
    if (field == value)
        return;
    field = value;
    if (IsActiveAndEnabled())
        Registry().MarkLayoutDirty();
}

void LayoutElement::OnEnable() {
    Registry().MarkLayoutDirty();
}

void LayoutElement::OnDisable() {
    Registry().MarkLayoutDirty();
}

} // namespace Engine
