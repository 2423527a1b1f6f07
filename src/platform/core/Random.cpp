#include "platform/core/Random.h"

#include <chrono>
#include <cmath>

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

// The standard leaves the distributions' algorithms to each library, so std::uniform_*_distribution
// draw differently from one to another (the page's libc++ and the desktop's libstdc++) and a seed
// would not replay there. These are the draws of GCC's distributions over a 64-bit engine, written
// out: the same sequence for a seed on every build.

namespace {
// Twice the engine's width, for the product of a draw and a range (GCC and clang have it everywhere).
__extension__ typedef unsigned __int128 WideProduct;
} // namespace

// Lemire's multiply-and-shift, rejecting the low products that would favour some values.
int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    WideProduct product = static_cast<WideProduct>(m_Engine()) * range;
    auto low = static_cast<std::uint64_t>(product);
    if (low < range) {
        const std::uint64_t threshold = (0 - range) % range;
        while (low < threshold) {
            product = static_cast<WideProduct>(m_Engine()) * range;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 64));
}

// One draw scaled into [0, 1) in float arithmetic, as std::generate_canonical<float, 24> does.
float Random::Range(float min, float max) {
    if (max <= min)
        return min;
    constexpr float EngineRange = 18446744073709551616.0f; // 2^64
    float unit = static_cast<float>(m_Engine()) / EngineRange;
    if (unit >= 1.0f)
        unit = std::nextafter(1.0f, 0.0f);
    return unit * (max - min) + min;
}

} // namespace Engine
