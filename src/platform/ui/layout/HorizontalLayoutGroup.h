#pragma once

// HorizontalLayoutGroup lives with the other groups.
#include "platform/ui/layout/LayoutGroup.h"
