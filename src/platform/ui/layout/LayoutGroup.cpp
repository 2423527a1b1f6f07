#include "platform/ui/layout/LayoutGroup.h"

#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <climits>

namespace Engine {

namespace {

float& AxisRef(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

using Property = float (ILayoutElement::*)() const;

float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue) {
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (const auto& entry : UiSystem::NodeOf(rect.GetGameObject()).layoutElements) {
        if (!entry.Live())
            continue;
        const ILayoutElement* element = entry.component;
        const int priority = element->LayoutPriority();
        if (priority < maxPriority)
            continue;
        const float candidate = (element->*property)();
        if (candidate < 0.0f)
            continue;
        if (priority > maxPriority) {
            value = candidate;
            maxPriority = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

bool IgnoresLayout(const UiSystem::NodeInfo& info) {
    for (const UIBehaviour* ui : info.ui)
        if (ui->UiKind() == UIBehaviour::Kind::LayoutElement && ui->IsActiveAndEnabled() &&
            static_cast<const LayoutElement*>(ui)->IgnoreLayout())
            return true;
    return false;
}

} // namespace

namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0.0f);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    return std::max(GetMinSize(rect, axis), GetLayoutProperty(rect,
                                                              axis == 0 ? &ILayoutElement::PreferredWidth
                                                                        : &ILayoutElement::PreferredHeight,
                                                              0.0f));
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight, 0.0f);
}

} // namespace LayoutUtility

// ---- LayoutGroup --------------------------------------------------------------------------------

LayoutGroup::LayoutGroup() : UIBehaviour(Kind::LayoutGroup) {}

RectTransform& LayoutGroup::GetRectTransform() const {
    return *GetGameObject().GetRectTransform();
}

void LayoutGroup::MarkDirty() {
    if (IsActiveAndEnabled())
        System().MarkLayoutDirty();
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (m_Padding == padding)
        return;
    m_Padding = padding;
    MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (m_ChildAlignment == alignment)
        return;
    m_ChildAlignment = alignment;
    MarkDirty();
}

void LayoutGroup::OnEnable() {
    UiSystem& system = System();
    system.Register(*this);
    system.MarkLayoutDirty();
}

void LayoutGroup::OnDisable() {
    UiSystem& system = System();
    system.Unregister(*this);
    system.MarkLayoutDirty();
}

void LayoutGroup::CollectRectChildren() {
    m_RectChildren.clear();
    const UiSystem& system = System();
    for (Transform* child : GetTransform().Children()) {
        if (!child->GetGameObject().ActiveInHierarchy())
            continue;
        const UiSystem::NodeInfo& info = system.Node(child->GetGameObject());
        if (!info.rect || IgnoresLayout(info))
            continue;
        m_RectChildren.push_back(info.rect);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectRectChildren();
    CalculateAlongAxis(0);
}

void LayoutGroup::CalculateLayoutInputVertical() {
    CollectRectChildren();
    CalculateAlongAxis(1);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_TotalMin[axis] = totalMin;
    m_TotalPreferred[axis] = totalPreferred;
    m_TotalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int value = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? static_cast<float>(value % 3) * 0.5f : static_cast<float>(value / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace =
        requiredSpaceWithoutPadding + (axis == 0 ? m_Padding.Horizontal() : m_Padding.Vertical());
    const float availableSpace = Axis(GetRectTransform().GetRect().Size(), axis);
    const float surplusSpace = availableSpace - requiredSpace;
    return (axis == 0 ? m_Padding.left : m_Padding.top) + surplusSpace * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 anchorMin = child.AnchorMin();
    Vector2 anchorMax = child.AnchorMax();
    Vector2 sizeDelta = child.SizeDelta();
    Vector2 anchored = child.AnchoredPosition();
    const Vector2 pivot = child.Pivot();
    AxisRef(anchorMin, axis) = axis == 0 ? 0.0f : 1.0f;
    AxisRef(anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
    AxisRef(sizeDelta, axis) = size;
    AxisRef(anchored, axis) = axis == 0 ? pos + size * pivot.x : -pos - size * (1.0f - pivot.y);
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, Axis(child.SizeDelta(), axis));
}

bool LayoutGroup::Settled() const {
    const Transform& transform = GetTransform();
    if (!(GetRectTransform().GetRect().Size() == m_RememberedSize) ||
        transform.ChildCount() != m_Remembered.size())
        return false;
    const UiSystem& system = System();
    for (std::size_t i = 0; i < m_Remembered.size(); ++i) {
        const Transform* child = transform.GetChild(i);
        const ChildState& remembered = m_Remembered[i];
        if (remembered.child != child || remembered.active != child->GetGameObject().ActiveSelf())
            return false;
        if (const RectTransform* rect = system.Node(child->GetGameObject()).rect)
            if (!(rect->SizeDelta() == remembered.sizeDelta) ||
                !(rect->AnchorMin() == remembered.anchorMin) ||
                !(rect->AnchorMax() == remembered.anchorMax) || !(rect->Pivot() == remembered.pivot))
                return false;
    }
    return true;
}

void LayoutGroup::Remember() {
    m_RememberedSize = GetRectTransform().GetRect().Size();
    m_Remembered.clear();
    const UiSystem& system = System();
    for (const Transform* child : GetTransform().Children()) {
        ChildState state{child, child->GetGameObject().ActiveSelf(), {}, {}, {}, {}};
        if (const RectTransform* rect = system.Node(child->GetGameObject()).rect) {
            state.sizeDelta = rect->SizeDelta();
            state.anchorMin = rect->AnchorMin();
            state.anchorMax = rect->AnchorMax();
            state.pivot = rect->Pivot();
        }
        m_Remembered.push_back(state);
    }
}

// ---- HorizontalOrVerticalLayoutGroup ------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (m_Spacing == spacing)
        return;
    m_Spacing = spacing;
    MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool control) {
    if (m_ChildControlWidth == control)
        return;
    m_ChildControlWidth = control;
    MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool control) {
    if (m_ChildControlHeight == control)
        return;
    m_ChildControlHeight = control;
    MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool expand) {
    if (m_ChildForceExpandWidth == expand)
        return;
    m_ChildForceExpandWidth = expand;
    MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool expand) {
    if (m_ChildForceExpandHeight == expand)
        return;
    m_ChildForceExpandHeight = expand;
    MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = Axis(child.SizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? m_Padding.Horizontal() : m_Padding.Vertical();
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : m_RectChildren) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !m_RectChildren.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = Axis(GetRectTransform().GetRect().Size(), axis);
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const float combinedPadding = axis == 0 ? m_Padding.Horizontal() : m_Padding.Vertical();
    const bool alongOtherAxis = isVertical != (axis == 1);

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : m_RectChildren) {
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float requiredSpace = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float startOffset = GetStartOffset(axis, requiredSpace);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, requiredSpace);
            } else {
                const float offsetInCell = (requiredSpace - Axis(child->SizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? m_Padding.left : m_Padding.top;
    float itemFlexibleMultiplier = 0.0f;
    const float surplusSpace = size - TotalPreferred(axis);
    if (surplusSpace > 0.0f) {
        if (TotalFlexible(axis) == 0.0f)
            pos = GetStartOffset(axis, TotalPreferred(axis) - combinedPadding);
        else if (TotalFlexible(axis) > 0.0f)
            itemFlexibleMultiplier = surplusSpace / TotalFlexible(axis);
    }
    float minMaxLerp = 0.0f;
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (RectTransform* child : m_RectChildren) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - Axis(child->SizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        pos += childSize + m_Spacing;
    }
}

VerticalLayoutGroup::VerticalLayoutGroup() {
    m_ChildForceExpandWidth = true;
    m_ChildForceExpandHeight = false;
}

HorizontalLayoutGroup::HorizontalLayoutGroup() {
    m_ChildForceExpandWidth = false;
    m_ChildForceExpandHeight = true;
}

} // namespace Engine
