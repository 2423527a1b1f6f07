/*
 * Puts a node into words: the role, the quoted name, then the state that applies to that role.
 */
#include "platform/ui/widgets/AccessibleNode.h"

#include "platform/core/QuotedText.h"

namespace Engine {

const char* AccessibleNode::RoleName(Role role) {
    switch (role) {
    case Role::Button:
        return "button";
    case Role::Toggle:
        return "toggle";
    case Role::Slider:
        return "slider";
    case Role::Image:
        return "image";
    // Leaves the switch so that the function returns a word on every path.
    case Role::Text:
        break;
    }
    return "text";
}

std::string AccessibleNode::Description() const {
    std::string text = std::string(RoleName(role)) + " " + QuotedText::Of(name);
    if (role == Role::Toggle)
        text += checked ? " on" : " off";
    if (role == Role::Slider)
        text += value.empty() ? " unset" : " " + value;
    // Comes last for each role, as in `toggle "Sound" on disabled`.
    if (!enabled)
        text += " disabled";
    return text;
}

} // namespace Engine
