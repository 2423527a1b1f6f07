#pragma once

namespace Engine {

// Something the keyboard can stop at: the event system's Tab order is every focusable component
// of the active objects, in hierarchy order, that can take focus at the moment.
class IFocusable {
public:
    virtual ~IFocusable() = default;
    virtual bool CanTakeFocus() const = 0;
    // Told when focus arrives here or leaves.
    virtual void OnFocusChanged(bool /*focused*/) {}
};

} // namespace Engine
