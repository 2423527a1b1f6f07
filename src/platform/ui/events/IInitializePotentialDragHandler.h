#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace Engine {

// Told, right after a press, that it is the object a drag from this press would move; a gliding
// scroll view stops here, so that a touch holds it still.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& eventData) = 0;
};

} // namespace Engine
