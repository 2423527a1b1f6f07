#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/events/RaycastResult.h"

namespace Engine {

// What the event system knows about one pointer, handed to every pointer handler. Positions are
// screen pixels, y up, origin at the bottom-left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta; // since the previous event of this pointer
    Vector2 pressPosition;
    Vector2 scrollDelta; // wheel lines, y positive away from the user
    // The object that took the press, the candidate for the click, the object being dragged.
    Handle<GameObject> pointerPress;
    Handle<GameObject> pointerClick;
    Handle<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

} // namespace Engine
