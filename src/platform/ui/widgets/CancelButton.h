#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/ui/events/ICancelHandler.h"

namespace Engine {

class Button;

// Presses its button when the person asks to go back (Escape, the system's back key, Alt+Left,
// Backspace): a page's own Back, a popup's Close. While that button cannot be pressed (hidden or
// locked) it leaves the request to the next handler.
class CancelButton : public Behaviour, public ICancelHandler {
public:
    void SetButton(Handle<Button> button) { m_Button = button; }
    Button* GetButton() const { return m_Button.Get(); }

    bool OnCancel() override;

private:
    Handle<Button> m_Button;
};

} // namespace Engine
