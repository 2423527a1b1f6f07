#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace Engine {

// Receives every pointer move of a drag, the first one in the same frame as the drag's start.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

} // namespace Engine
