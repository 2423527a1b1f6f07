#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector4.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/drawing/UIBehaviour.h"

#include <vector>

namespace Engine {

// Inner margins of a layout group, canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Base of the layout groups: arranges the active children of its object (those with a
// RectTransform and no LayoutElement that ignores layout) inside its rect minus the padding, and
// reports the size it needs as a layout element of its own object. The UI system runs the layout
// in the layout phase of a frame, only when something changed: a setter here, a text or layout
// element change below, a child added, removed, (de)activated or resized, a new rect size.
// Each frame it only compares; a settled layout writes nothing.
class LayoutGroup : public UIBehaviour, public ILayoutElement {
public:
    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    float MinWidth() const override { return m_TotalMin[0]; }
    float PreferredWidth() const override { return m_TotalPreferred[0]; }
    float FlexibleWidth() const override { return m_TotalFlexible[0]; }
    float MinHeight() const override { return m_TotalMin[1]; }
    float PreferredHeight() const override { return m_TotalPreferred[1]; }
    float FlexibleHeight() const override { return m_TotalFlexible[1]; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Sizes and places the children along one axis (the UI system calls these, width first).
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    RectTransform& GetRectTransform() const;
    // The children the group arranges, as of the last layout input calculation.
    const std::vector<RectTransform*>& RectChildren() const { return m_RectChildren; }

protected:
    LayoutGroup();

    void OnEnable() override;
    void OnDisable() override;
    void MarkDirty();

    virtual void CalculateAlongAxis(int axis) = 0;
    void CollectRectChildren();
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMin(int axis) const { return m_TotalMin[axis]; }
    float TotalPreferred(int axis) const { return m_TotalPreferred[axis]; }
    float TotalFlexible(int axis) const { return m_TotalFlexible[axis]; }
    // Where a block of this size (padding excluded) starts along the axis, per child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: left/center/right on axis 0, upper/middle/lower (from the top) on axis 1.
    float GetAlignmentOnAxis(int axis) const;
    // Places a child from the parent's left (axis 0) or top (axis 1) edge, with or without a size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_RectChildren;

private:
    friend class UiSystem;

    struct ChildState {
        const Transform* child;
        bool active;
        Vector2 sizeDelta;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        friend bool operator==(const ChildState&, const ChildState&) = default;
    };
    // The settled check: true when nothing the layout read changed since Remember().
    bool Settled() const;
    void Remember();

    float m_TotalMin[2] = {0.0f, 0.0f};
    float m_TotalPreferred[2] = {0.0f, 0.0f};
    float m_TotalFlexible[2] = {0.0f, 0.0f};
    Vector2 m_RememberedSize{-1.0f, -1.0f};
    std::vector<ChildState> m_Remembered;
};

// The shared algorithm of the vertical and horizontal groups: children one after the other along
// the main axis with Spacing between them, each sized (when the group controls that axis) from
// the children's min / preferred / flexible sizes, with the extra space shared by the flexible
// children (ChildForceExpand makes every child at least 1 flexible). A child whose size the group
// does not control keeps its own size and is aligned in its cell.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool control);
    bool ChildControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool control);
    bool ChildForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand);
    bool ChildForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float m_Spacing = 0.0f;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

// Stacks the children top to bottom. Defaults: controls child width and height, expands width
// (children span the padded width), does not expand height (children get their preferred height).
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup();
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

protected:
    void CalculateAlongAxis(int axis) override { CalcAlongAxis(axis, true); }
};

// Puts the children left to right. Defaults: controls child width and height, expands height,
// does not expand width.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup();
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

protected:
    void CalculateAlongAxis(int axis) override { CalcAlongAxis(axis, false); }
};

} // namespace Engine
