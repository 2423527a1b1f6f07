#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace Engine {

class RectTransform;
class Transform;

// Where a node sits in the world, computed top-down with the same arithmetic as RectTransform
// (see its header), one step per node instead of a walk to the root for each.
struct UiPlacement {
    Vector3 position; // world position of the pivot
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Vector2 size; // rect size, 0 for a plain Transform
    Vector2 pivot;
    bool isRect = false;

    // The placement of `node` (its rect transform or none) under its parent's placement.
    static UiPlacement Of(const Transform& node, const RectTransform* rect, const UiPlacement& parent);
    // The placement of a walk's starting node's parent, computed the slow way once per walk.
    static UiPlacement OfParent(const Transform& node);

    Rect WorldRect() const {
        return {position.x - pivot.x * size.x * scale.x, position.y - pivot.y * size.y * scale.y,
                size.x * scale.x, size.y * scale.y};
    }
};

} // namespace Engine
