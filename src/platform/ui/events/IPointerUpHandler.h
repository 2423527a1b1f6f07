#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace Engine {

// Receives the release of a pointer that was pressed on this object, wherever the pointer is then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

} // namespace Engine
