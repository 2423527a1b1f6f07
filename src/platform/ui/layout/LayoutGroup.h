#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector4.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/ILayoutController.h"
#include "platform/ui/drawing/ILayoutElement.h"
#include "platform/ui/drawing/UIBehaviour.h"
#include "platform/ui/layout/RectOffset.h"
#include "platform/ui/layout/TextAnchor.h"

#include <vector>

namespace Engine {

// Base of the layout groups: arranges the active children of its object (those with a
// RectTransform and no LayoutElement that ignores layout) inside its rect minus the padding, and
// reports the size it needs as a layout element of its own object. The UI system runs the layout
// in the layout phase of a frame, only when something changed: a setter here, a text or layout
// element change below, a child added, removed, (de)activated or resized, a new rect size.
// Each frame it only compares; a settled layout writes nothing.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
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
    // True when nothing the layout read changed since Remember(): the own size, the children
    // and their sizes, anchors, pivots and activity.
    bool Settled() const override;
    void Remember() override;
    bool ControlsSelf() const override { return false; }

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
    // The x (axis 0) or y (axis 1) of a vector.
    static float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
    // Places a child from the parent's left (axis 0) or top (axis 1) edge, with or without a size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_RectChildren;

private:
    struct ChildState {
        const Transform* child;
        bool active;
        Vector2 sizeDelta;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        friend bool operator==(const ChildState&, const ChildState&) = default;
    };
    float m_TotalMin[2] = {0.0f, 0.0f};
    float m_TotalPreferred[2] = {0.0f, 0.0f};
    float m_TotalFlexible[2] = {0.0f, 0.0f};
    Vector2 m_RememberedSize{-1.0f, -1.0f};
    std::vector<ChildState> m_Remembered;
};

} // namespace Engine
