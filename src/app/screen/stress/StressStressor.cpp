/*
 * Hands a pin's percent to StoreRating, with SetInfluent as the setter to use.
 */
#include "app/screen/stress/StressStressor.h"

#include "app/stressors/Stressor.h"

namespace Corvane::Quintara::Screen::Stress {

void StressStressor::PinSetted(float percent) {
    StoreRating(percent, &Stressors::Stressor::SetInfluent);
}

} // namespace Corvane::Quintara::Screen::Stress
