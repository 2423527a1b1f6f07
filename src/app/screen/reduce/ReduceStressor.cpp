/*
 * Passes a drop's percent to StoreRating together with the setter that decides where it is stored.
 */
#include "app/screen/reduce/ReduceStressor.h"

#include "app/stressors/Stressor.h"

namespace Corvane::Quintara::Screen::Reduce {

void ReduceStressor::PinSetted(float percent) {
    StoreRating(percent, &Stressors::Stressor::SetMyInfluence);
}

} // namespace Corvane::Quintara::Screen::Reduce
