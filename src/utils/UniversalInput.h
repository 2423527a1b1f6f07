#pragma once

#include "platform/core/Vector3.h"

namespace Corvane::Utils {

// Touch queries by the number of a current touch. With no touch on the screen, and for a number
// that is not a current touch, the queries answer false and the position is (0, 0, 0).
class UniversalInput {
public:
    static bool GetInputDown(int index);
    // A cancelled touch is not an ended one.
    static bool GetInputUp(int index);
    // Begun, moved or held still.
    static bool GetInput(int index);
    // Screen pixels, y up.
    static Engine::Vector3 GetInputPosition(int index);
};

} // namespace Corvane::Utils
