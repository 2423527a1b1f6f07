#pragma once

#include "platform/anim/AnimationCurve.h"

namespace Corvane::Quintara::Content {

// How the results' pentagon chart grows from its centre: a length in seconds (0 shows the
// ratings at once) and an easing curve over the elapsed fraction 0..1 giving the growth factor.
struct ChartGrowth {
    float duration = 1.0f;
    Engine::AnimationCurve curve;
};

} // namespace Corvane::Quintara::Content
