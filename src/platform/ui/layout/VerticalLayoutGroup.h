#pragma once

// VerticalLayoutGroup lives with the other groups.
#include "platform/ui/layout/LayoutGroup.h"
