#pragma once

#include <cstddef>

namespace Engine {

// Bounds on the text a record reader accepts: a network answer is read only within them.
struct DataLimits {
    std::size_t maxBytes = 256 * 1024;
    int maxDepth = 32;
};

} // namespace Engine
