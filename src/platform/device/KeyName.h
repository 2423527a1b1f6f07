#pragma once

#include "platform/device/KeyEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Key presses written as SDL names them ("Tab", "Return", "PageDown", "AC Back"), with any of
// "Shift+", "Alt+" and "Ctrl+" in front: "Shift+Tab", "Alt+Left". Letters' case and the space
// inside a two-word name do not matter ("Page Down", "pagedown"); "Enter" is Return.
class KeyName {
public:
    static std::optional<KeyEvent> Parse(std::string_view text);
    // The name Parse reads back: modifiers first, then SDL's name of the key.
    static std::string Format(const KeyEvent& event);
};

} // namespace Engine
