#pragma once

#include "platform/device/ResultHistoryStore.h"

namespace Engine {

// The running world's store of kept results. A world gets the desktop file (ResultHistoryFile at
// its default place) on first use, unless a backend was provided (the browser's, or a test's).
class ResultHistory {
public:
    static ResultHistoryStore& Store();
};

} // namespace Engine
