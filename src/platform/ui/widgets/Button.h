#pragma once

#include "platform/core/Notification.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/widgets/Selectable.h"

namespace Engine {

// A control that raises onClick when an interactable button is tapped or submitted by a key.
class Button : public Selectable, public IPointerClickHandler {
public:
    Notification<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnSubmit() override;
};

} // namespace Engine
