/*
 * Compares sources seeded with a number against sources seeded from the clock, looking at both the
 * drawn values and the seeds they hand out.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Engine::Random;

std::vector<std::uint64_t> Seeds(Random& random) {
    // Braces evaluate left to right, so the seeds are kept in drawing order.
    return {random.NextSeed(), random.NextSeed(), random.NextSeed()};
}

TEST(Random, FixedSeedsRepeatTheirSequenceAndTheSeedsTheyHandOut) {
    Random first(7);
    Random second(7);
    EXPECT_TRUE(first.Reproducible());
    EXPECT_EQ(first.Range(0, 1'000'000), second.Range(0, 1'000'000));
    EXPECT_EQ(Seeds(first), Seeds(second));
    Random other(8);
    EXPECT_NE(Seeds(other), Seeds(first));
}

TEST(Random, ClockSeededSourcesHandOutClockSeedsAndKeepTheirSequence) {
    Random first;
    Random untouched = first;
    EXPECT_FALSE(first.Reproducible());
    Random second;
    // Two clock seeds agree about once in 2^32 tries: the random device fills the upper half.
    EXPECT_NE(Seeds(first), Seeds(second));
    // The copy has handed out no seeds, so equal draws show that NextSeed leaves a clock-seeded
    // source's sequence alone.
    EXPECT_EQ(first.Range(0, 1'000'000), untouched.Range(0, 1'000'000));
}

} // namespace
