#pragma once

#include "platform/core/Rect.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <string>

namespace Engine {

class GameObject;

// One thing a screen reader reads out: what it is, what it says, its state, and where it lies
// (screen pixels, y up, as every world rect). A slider's value is a percentage of its scale.
struct AccessibleNode {
    enum class Role { Button, Toggle, Slider, Text, Image };

    Role role = Role::Text;
    std::string name;
    // A slider's position as read out ("57.3%"); empty while it has none.
    std::string value;
    // A slider's position, 0 to 100, for a reader that shows a number; none while it has none.
    std::optional<float> percent;
    // A toggle's state.
    bool checked = false;
    // False for a control that refuses presses now.
    bool enabled = true;
    bool focused = false;
    Rect bounds;
    Handle<GameObject> object;

    // "button", "toggle", "slider", "text", "image": the role as the log writes it (ARIA's are
    // button, checkbox, slider, none and img).
    static const char* RoleName(Role role);
    // As `describe` logs it and `expect described` compares it: the role, the name in quotes,
    // then the state: `toggle "Trabalho" on`, `slider "TRABALHO" 57.3%`, `button "Próximo" disabled`.
    // Focus is left out: it moves with every key, the node stays what it is.
    std::string Description() const;

    friend bool operator==(const AccessibleNode&, const AccessibleNode&) = default;
};

} // namespace Engine
