/*
 * Draws numbers and seeds from one engine, which starts from a seed mixing clock ticks with
 * random_device bits.
 */
#include "platform/core/Random.h"

#include <chrono>

namespace Engine {

Random::Random() : m_Engine(ClockSeed()) {}

std::uint64_t Random::ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(ticks) ^ (static_cast<std::uint64_t>(std::random_device{}()) << 32);
}

std::uint64_t Random::NextSeed() {
    // In reproducible mode each seed is drawn from the engine, which also moves on the numbers
    // Range returns next.
    return m_Reproducible ? m_Engine() : ClockSeed();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(m_Engine);
}

float Random::Range(float min, float max) {
    if (max <= min)
        return min;
    return std::uniform_real_distribution<float>(min, max)(m_Engine);
}

} // namespace Engine
