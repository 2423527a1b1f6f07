#pragma once

namespace Engine {

class GameObject;

// Told when focus arrives on a descendant: a scroll view brings it into view.
class IFocusWithinHandler {
public:
    virtual ~IFocusWithinHandler() = default;
    virtual void OnDescendantFocused(const GameObject& focused) = 0;
};

} // namespace Engine
