#pragma once

#include "app/StressorWithPin.h"

namespace Corvane::Quintara::Screen::Reduce {

// A pin of the reduce pyramid: a scored drop says how much the user can influence the stressor.
class ReduceStressor : public StressorWithPin {
public:
    // Logs the rating and stores it in the stressor's MyInfluence.
    void PinSetted(float percent) override;
};

} // namespace Corvane::Quintara::Screen::Reduce
