#pragma once

#include "app/screen/MenuScreenPyramid.h"

namespace Corvane::Quintara::Screen::Reduce {

// The second pyramid page: its pins are ReduceStressor pins, which write MyInfluence.
class MenuScreenReduce : public MenuScreenPyramid {};

} // namespace Corvane::Quintara::Screen::Reduce
