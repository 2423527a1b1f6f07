#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace Engine {

// Receives the start of a drag: the pointer moved past the drag threshold since it was pressed.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

} // namespace Engine
