#pragma once

namespace Engine {

// Enter or Space on the focused object: what a tap on it would do.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

} // namespace Engine
