#pragma once

namespace Engine {

// The person asked to go back (Escape, the system's back, Alt+Left, Backspace). The front-most
// active handler, the last in hierarchy order, is asked first; one that has nothing to do
// answers false and the next one is asked.
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual bool OnCancel() = 0;
};

} // namespace Engine
