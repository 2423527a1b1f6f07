#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace Engine {

// Receives the release that ends a drag, after the pointer-up and the (cancelled) click.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

} // namespace Engine
