#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// A pseudo-random source. The engine keeps one shared instance; code that needs its own
// sequence (a freshly seeded shuffle) makes its own, seeded by NextSeed().
class Random {
public:
    Random(); // seeded from the clock and the random device
    // A fixed seed makes the sequence, and every seed NextSeed() hands out, the same in every run:
    // for tests and for store screenshots.
    explicit Random(std::uint64_t seed) : m_Engine(seed), m_Reproducible(true) {}

    // A whole number from min (inclusive) to maxExclusive (exclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float from min to max, both inclusive.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

    // A seed for a generator of its own: from the clock, or, when this source was given a fixed
    // seed, drawn from this sequence.
    std::uint64_t NextSeed();
    bool Reproducible() const { return m_Reproducible; }

    static std::uint64_t ClockSeed();

private:
    std::mt19937_64 m_Engine;
    bool m_Reproducible = false;
};

} // namespace Engine
