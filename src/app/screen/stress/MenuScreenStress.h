#pragma once

#include "app/screen/MenuScreenPyramid.h"

namespace Corvane::Quintara::Screen::Stress {

// The first pyramid page: its pins are StressStressor pins, which write Influent.
class MenuScreenStress : public MenuScreenPyramid {};

} // namespace Corvane::Quintara::Screen::Stress
