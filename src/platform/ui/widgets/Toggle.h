#pragma once

#include "platform/core/Notification.h"
#include "platform/scene/Handle.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/widgets/Selectable.h"

namespace Engine {

// An on/off control. Setting the value raises onValueChanged only when it changes, whether or
// not the toggle is interactable; a tap (or Enter or Space) flips it only on an active,
// interactable toggle. The
// graphic (the checkmark) is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Notification<bool> onValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    Graphic* GetGraphic() const { return m_Graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;

private:
    void Set(bool isOn, bool notify);
    void ShowGraphic() const;

    Handle<Graphic> m_Graphic;
    bool m_IsOn = false;
};

} // namespace Engine
