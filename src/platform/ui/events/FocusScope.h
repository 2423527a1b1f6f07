#pragma once

#include "platform/scene/Behaviour.h"

namespace Engine {

// Keeps Tab and Shift+Tab among the objects below it while the focus is there: a popup the
// person must close before going on with the page behind it.
class FocusScope : public Behaviour {};

} // namespace Engine
