#pragma once

namespace Engine {

// A component that sets rect sizes and positions in the layout pass, width first, then height:
// a self controller sizes its own rect (a content size fitter), a group arranges its children.
// On an object the self controllers run before the groups. The pass skips itself while every
// controller reports Settled (nothing it reads changed since it last ran and Remember()ed).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool Settled() const = 0;
    virtual void Remember() = 0;
    // True for a controller of its own rect, false for one of its children's.
    virtual bool ControlsSelf() const = 0;
};

} // namespace Engine
