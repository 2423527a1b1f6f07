/*
 * Measures and places children in a line, for both directions of group. CalcAlongAxis adds up the
 * children's sizes on the main axis, or takes the largest on the cross axis, and stores the totals
 * in the base class. SetChildrenAlongAxis reads those totals back to share out the actual rect
 * size, so it needs CalcAlongAxis to have run for the same axis and children. Both get their
 * per-child values from GetChildSizes, which keeps measuring and placing consistent.
 */
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "platform/core/Mathf.h"
#include "platform/ui/drawing/AssignIfChanged.h"
#include "platform/ui/layout/LayoutUtility.h"

#include <algorithm>

namespace Engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (AssignIfChanged(m_Spacing, spacing))
        MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool control) {
    if (AssignIfChanged(m_ChildControlWidth, control))
        MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool control) {
    if (AssignIfChanged(m_ChildControlHeight, control))
        MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool expand) {
    if (AssignIfChanged(m_ChildForceExpandWidth, expand))
        MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool expand) {
    if (AssignIfChanged(m_ChildForceExpandHeight, expand))
        MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // An uncontrolled child counts with its sizeDelta, which equals its real size only while its
    // anchors coincide on this axis; SetChildAlongAxis makes them do so.
    if (!controlSize) {
        min = Axis(child.SizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises the share to at least 1 but keeps a larger one: 0 becomes 1, 3 stays 3.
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
    // True on the cross axis: width for a vertical group, height for a horizontal one.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : m_RectChildren) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Children share the cross axis side by side, so the most demanding one decides: mins of
        // 50 and 80 with padding 20 give 100, not 150.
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
    // The loop added a spacing after each child, but n children have n - 1 gaps. An empty group
    // has none to take back.
    if (!alongOtherAxis && !m_RectChildren.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    // SetChildrenAlongAxis divides by preferred minus min, so preferred must not fall below min.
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
            // The child fills the inner size, but not below its min, and not above its preferred
            // size unless it is flexible. With 180 inside, min 50 and preferred 120, it gets 120,
            // or 180 if flexible. A min above the inner size overflows the padding.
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
        // With nothing flexible to absorb the surplus, the children are aligned as one block. The
        // padding is subtracted because GetStartOffset adds it again.
        if (TotalFlexible(axis) == 0.0f)
            pos = GetStartOffset(axis, TotalPreferred(axis) - combinedPadding);
        else if (TotalFlexible(axis) > 0.0f)
            itemFlexibleMultiplier = surplusSpace / TotalFlexible(axis);
    }
    // Tells how far children grow from min to preferred: totals of 100 and 200 in a size of 150
    // give 0.5. Below the total min it stays 0, so children keep their min and overflow. Equal
    // totals skip the division by zero.
    float minMaxLerp = 0.0f;
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (RectTransform* child : m_RectChildren) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Surplus is handed out by flexible weight: 90 units over weights 1 and 2 make the
        // multiplier 30, adding 30 and 60.
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // The child keeps its size and is aligned within its cell: 40 wide in a cell of 100,
            // centred, it is shifted by 30. The position still advances by the whole cell.
            const float offsetInCell = (childSize - Axis(child->SizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        pos += childSize + m_Spacing;
    }
}

} // namespace Engine
