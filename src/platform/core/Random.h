#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// A pseudo-random source. The engine keeps one shared instance; code that needs its own
// sequence (a freshly seeded shuffle) makes its own.
class Random {
public:
    Random(); // seeded from the clock and the random device
    explicit Random(std::uint64_t seed) : m_Engine(seed) {}

    // A whole number from min (inclusive) to maxExclusive (exclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float from min to max, both inclusive.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

    static std::uint64_t ClockSeed();

private:
    std::mt19937_64 m_Engine;
};

} // namespace Engine
