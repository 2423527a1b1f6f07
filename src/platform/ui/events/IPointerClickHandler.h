#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace Engine {

// Receives a tap: pressed and released over the same click handler, with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

} // namespace Engine
