#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace Engine {

// Receives the press of a pointer on this object or on a descendant without a press handler of its own.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

} // namespace Engine
