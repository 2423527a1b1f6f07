#pragma once

#include "app/StressorWithPin.h"

namespace Corvane::Quintara::Screen::Stress {

// A pin of the stress pyramid: a scored drop says how much the stressor weighs on the user.
class StressStressor : public StressorWithPin {
public:
    // Logs the rating and stores it in the stressor's Influent.
    void PinSetted(float percent) override;
};

} // namespace Corvane::Quintara::Screen::Stress
