#pragma once

#include "platform/core/Color32.h"

#include <vector>

namespace Testing {

// A picture decoder that counts its runs and gives `pixels` (left to right, bottom row first),
// the same each time.
struct CountingDecoder {
    std::vector<Engine::Color32> pixels;
    int* runs;
    std::vector<Engine::Color32> operator()() const {
        ++*runs;
        return pixels;
    }
};

} // namespace Testing
