#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace Engine {

// Receives mouse wheel events over this object or a descendant without a scroll handler of its own.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& eventData) = 0;
};

} // namespace Engine
