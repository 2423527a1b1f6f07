#pragma once

#include "platform/anim/AnimationCurve.h"

namespace Corvane::Quintara::Content {

// How the pentagon assembly flies its keywords onto the corners: the seconds of one flight, the
// pause after each landing and the pause before the page moves on (each 0 or more), and the curve
// from the elapsed fraction of a flight (0..1) to the weight of the way flown.
struct AssemblyTiming {
    float tweenDuration = 0.5f;
    float delayBetweenTweens = 0.2f;
    float timeToChangeScreen = 1.0f;
    Engine::AnimationCurve tweenCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // False under reduced motion: the keywords fade where they stand, over the same time.
    bool flies = true;
};

} // namespace Corvane::Quintara::Content
