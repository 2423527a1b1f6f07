#pragma once

#include "platform/device/KeyEvent.h"

namespace Engine {

// Sees a key before the event system's own navigation, while it or a descendant has focus;
// answers whether it used the key, so that an unused Tab or Escape goes on as usual.
class IKeyHandler {
public:
    virtual ~IKeyHandler() = default;
    virtual bool OnKey(const KeyEvent& event) = 0;
};

} // namespace Engine
