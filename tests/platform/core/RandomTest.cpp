#include "platform/core/Random.h"

#include <gtest/gtest.h>
#include <limits>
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

// A seed replays the same draws whatever standard library the build has: these are the draws of
// seed 2026 as GCC's uniform distributions make them, which the seeded walkthroughs rely on in the
// window and in the page alike.
TEST(Random, FixedSeedsDrawTheSameOnEveryBuild) {
    Random random(2026);
    std::vector<int> whole;
    for (int draw = 0; draw < 8; ++draw)
        whole.push_back(random.Range(0, 40));
    EXPECT_EQ(whole, (std::vector<int>{12, 26, 19, 30, 10, 27, 11, 36}));
    EXPECT_EQ(random.Range(-1.0f, 1.0f), 0.526677966f);
    EXPECT_EQ(random.Range(-1.0f, 1.0f), -0.893983424f);
    EXPECT_EQ(random.Range(-1.0f, 1.0f), -0.122602165f);
    EXPECT_EQ(random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), -568272159);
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
