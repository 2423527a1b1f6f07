/*
 * Computes world placements one level at a time: OfParent seeds a walk from the parent's own world
 * position, scale and rect, and Of derives a child from its parent, which must therefore be placed
 * first.
 */
#include "platform/ui/drawing/UiPlacement.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Engine {

UiPlacement UiPlacement::Of(const Transform& node, const RectTransform* rect, const UiPlacement& parent) {
    UiPlacement placed;
    Vector3 local;
    if (rect) {
        const Vector2 parentSize = parent.isRect ? parent.size : Vector2{};
        // Anchors 0 and 1 across a parent 200 wide with a size delta of -20 give 200 - 20 = 180.
        placed.size = Vector2::Scale(rect->AnchorMax() - rect->AnchorMin(), parentSize) + rect->SizeDelta();
        placed.pivot = rect->Pivot();
        placed.isRect = true;
        Vector2 position = rect->AnchoredPosition();
        // Shifts from the parent's pivot to its lower corner, then to the anchor point: width 200
        // with both pivots 0.5 and anchors 0 and 1 adds -100 + 100 = 0.
        if (parent.isRect)
            position += Vector2::Scale(-parent.pivot, parentSize) +
                        Vector2::Scale(Vector2::Lerp(rect->AnchorMin(), rect->AnchorMax(), rect->Pivot()),
                                       parentSize);
        local = {position.x, position.y, 0.0f};
    } else {
        local = node.LocalPosition();
    }
    placed.position = parent.position + Vector3::Scale(parent.scale, local);
    placed.scale = Vector3::Scale(parent.scale, node.LocalScale());
    return placed;
}

UiPlacement UiPlacement::OfParent(const Transform& node) {
    UiPlacement placed;
    const Transform* parent = node.Parent();
    if (!parent)
        return placed;
    placed.position = parent->Position();
    placed.scale = parent->LossyScale();
    if (const RectTransform* rect = parent->GetGameObject().GetRectTransform()) {
        placed.size = rect->GetRect().Size();
        placed.pivot = rect->Pivot();
        placed.isRect = true;
    }
    return placed;
}

} // namespace Engine
