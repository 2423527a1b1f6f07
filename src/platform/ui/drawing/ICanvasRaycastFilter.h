#pragma once

#include "platform/core/Vector2.h"

namespace Engine {

// A hit-test filter. Graphic::Raycast asks every enabled filter on the hit graphic's object and
// on each ancestor up to the root canvas; one that answers false makes the point miss.
// Graphics (an Image's alpha threshold), CanvasGroup (blocksRaycasts) and RectMask2D (points
// outside the mask) are filters; other components may implement it too.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // screenPoint: screen pixels, y up, origin at the bottom-left.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

} // namespace Engine
