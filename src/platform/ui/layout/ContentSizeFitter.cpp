/*
 * Writes the combined min or preferred layout size of its object into its own rect, one axis at a
 * time. The setters, OnEnable and OnDisable only mark the layout dirty; sizes change when
 * SetLayoutHorizontal or SetLayoutVertical is called. Remember stores the resulting size, and
 * Settled compares the current size with it.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/AssignIfChanged.h"
#include "platform/ui/drawing/UiRegistry.h"
#include "platform/ui/layout/LayoutUtility.h"

namespace Engine {

ContentSizeFitter::ContentSizeFitter() : UIBehaviour(Kind::ContentSizeFitter) {}

RectTransform& ContentSizeFitter::GetRectTransform() const {
    return *GetGameObject().GetRectTransform();
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (AssignIfChanged(m_HorizontalFit, mode) && IsActiveAndEnabled())
        Registry().MarkLayoutDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (AssignIfChanged(m_VerticalFit, mode) && IsActiveAndEnabled())
        Registry().MarkLayoutDirty();
}

void ContentSizeFitter::SetLayoutHorizontal() {
    HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() {
    HandleSelfFittingAlongAxis(1);
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    const FitMode fit = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    if (fit == FitMode::Unconstrained)
        return;
    RectTransform& rect = GetRectTransform();
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                               : LayoutUtility::GetPreferredSize(rect, axis);
    // Size with the current anchors: sizeDelta = size - parent size * anchor span.
    const auto* parent = dynamic_cast<const RectTransform*>(rect.Parent());
    // Without a RectTransform parent the parent size counts as zero, so sizeDelta becomes the
    // wanted size itself.
    const Vector2 parentSize = parent ? parent->GetRect().Size() : Vector2{};
    Vector2 sizeDelta = rect.SizeDelta();
    // For a wanted width of 200 in a parent 300 wide, anchors at 0 and 1 give 200 - 300 = -100,
    // while coinciding anchors give 200.
    if (axis == 0)
        sizeDelta.x = size - parentSize.x * (rect.AnchorMax().x - rect.AnchorMin().x);
    else
        sizeDelta.y = size - parentSize.y * (rect.AnchorMax().y - rect.AnchorMin().y);
    rect.SetSizeDelta(sizeDelta);
}

bool ContentSizeFitter::Settled() const {
    // The remembered size starts at -1 by -1, which no rect of normal size equals, so the fitter
    // is unsettled until the first Remember.
    return GetRectTransform().GetRect().Size() == m_RememberedSize;
}

void ContentSizeFitter::Remember() {
    m_RememberedSize = GetRectTransform().GetRect().Size();
}

void ContentSizeFitter::OnEnable() {
    UiRegistry& registry = Registry();
    registry.AddLayoutController(*this, *this);
    registry.MarkLayoutDirty();
}

void ContentSizeFitter::OnDisable() {
    UiRegistry& registry = Registry();
    registry.RemoveLayoutController(*this);
    registry.MarkLayoutDirty();
}

} // namespace Engine
