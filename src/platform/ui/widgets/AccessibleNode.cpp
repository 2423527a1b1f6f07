#include "platform/ui/widgets/AccessibleNode.h"

namespace Engine {

namespace {

// As a walkthrough script writes a quoted text: quotes, backslashes and line feeds escaped.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return quoted + '"';
}

} // namespace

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
    case Role::Text:
        break;
    }
    return "text";
}

std::string AccessibleNode::Description() const {
    std::string text = std::string(RoleName(role)) + " " + Quoted(name);
    if (role == Role::Toggle)
        text += checked ? " on" : " off";
    if (role == Role::Slider)
        text += value.empty() ? " unset" : " " + value;
    if (!enabled)
        text += " disabled";
    return text;
}

} // namespace Engine
