#pragma once

#include "platform/core/Vector2.h"

namespace Engine {

// One raw pointer event from the window or a script, in screen pixels with y up and the
// origin at the bottom-left. The UI's event system turns these into presses, clicks and drags.
struct PointerEvent {
    enum class Type { Down, Move, Up, Wheel };
    Type type = Type::Move;
    Vector2 position;
    Vector2 wheel; // scroll amount in lines for Wheel events, y positive away from the user
    int pointerId = 0;
};

} // namespace Engine
