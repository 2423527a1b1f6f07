#pragma once

#include "platform/core/Vector2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position; // screen pixels, y up
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Engine
