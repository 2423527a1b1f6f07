#pragma once

#include "platform/anim/AnimationCurve.h"

namespace Corvane::Quintara::Content {

// How a page enters and leaves: for each phase a length (at most one second, so the page's
// open and close waits cover it), a slide distance in reference pixels along y (positive is up)
// and two curves over the phase's normalised time 0..1: the page's alpha, and the fraction of
// the slide distance the page stands away from its rest position.
struct ScreenAnimation {
    struct Phase {
        float duration = 0.4f;
        float slide = 0.0f;
        Engine::AnimationCurve fade;
        Engine::AnimationCurve move;
    };

    Phase in;
    Phase out;
};

} // namespace Corvane::Quintara::Content
