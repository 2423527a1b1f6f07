/*
 * Checks the list helpers: joining elements into text, shuffling, and drawing a random element.
 * The joining tests compare exact strings, while the random ones either count outcomes over many
 * runs or seed the world's shared source and expect the same results again. Tests that seed need a
 * TestWorld, since that is where the shared source is reached.
 */
#include "extensions/ListExtensions.h"

#include "support/TestWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace Corvane::Quintara::Ads {
// Has no text form of its own and sits in a named namespace, because the joined text is expected
// to spell out that namespace with dots.
struct CityImageLink {};
} // namespace Corvane::Quintara::Ads

namespace {

using Corvane::Extensions::ListExtensions;

TEST(ToCommaSeparateList, JoinsTheElementsTextFormsWithCommas) {
    EXPECT_EQ(ListExtensions::ToCommaSeparateList(std::vector<int>{1, 2, 3}), "1,2,3");
    EXPECT_EQ(ListExtensions::ToCommaSeparateList(std::vector<int>{}), "");
    EXPECT_EQ(ListExtensions::ToCommaSeparateList(std::vector<std::string>{"solo"}), "solo");
    EXPECT_EQ(ListExtensions::ToCommaSeparateList(std::vector<float>{0.25f, 1.0f}), "0.25,1");
}

TEST(ToCommaSeparateList, ElementsWithoutATextFormShowTheirFullTypeName) {
    // The elements are shared pointers, yet the name expected is that of the type they point to.
    const std::vector<std::shared_ptr<Corvane::Quintara::Ads::CityImageLink>> ads{
        std::make_shared<Corvane::Quintara::Ads::CityImageLink>(),
        std::make_shared<Corvane::Quintara::Ads::CityImageLink>()};
    EXPECT_EQ(ListExtensions::ToCommaSeparateList(ads),
              "Corvane.Quintara.Ads.CityImageLink,Corvane.Quintara.Ads.CityImageLink");
}

TEST(ToCommaSeparateList, DictionaryPairsInTheirOwnOrder) {
    // A std::map iterates by ascending key, which fixes the order of the pairs in the text.
    EXPECT_EQ(ListExtensions::ToCommaSeparateList(std::map<std::string, std::string>{{"k", "v"}}), "{k: v}");
    EXPECT_EQ(ListExtensions::ToCommaSeparateList(std::map<std::string, int>{{"a", 1}, {"b", 2}}),
              "{a: 1},{b: 2}");
    EXPECT_EQ(ListExtensions::ToCommaSeparateList(std::map<int, int>{}), "");
    // A missing key or value contributes the empty text.
    EXPECT_EQ(ListExtensions::ToCommaSeparateList(std::map<int, std::shared_ptr<int>>{{1, nullptr}}),
              "{1: }");
}

// Counts how often each arrangement of a small list comes out of many shuffles and checks each
// against its equal share, within six standard deviations (a false alarm about once in 10^8 runs).
template <std::size_t N>
void ExpectEveryOrderEquallyLikely(int runs) {
    std::array<int, N> identity{};
    for (std::size_t i = 0; i < N; ++i)
        identity[i] = static_cast<int>(i);
    std::map<std::array<int, N>, int> seen;
    for (int run = 0; run < runs; ++run) {
        // Each run starts again from the same arrangement, so one run's result does not feed into
        // the next.
        auto list = identity;
        ListExtensions::Shuffle(list);
        ++seen[list];
    }
    // Computes N factorial, the number of possible arrangements: 6 for three elements, 2 for two.
    // An order that never came up would be absent from the map, so the size is checked first.
    std::size_t orders = 1;
    for (std::size_t i = 2; i <= N; ++i)
        orders *= i;
    ASSERT_EQ(seen.size(), orders);
    const double share = 1.0 / static_cast<double>(orders);
    const double expected = runs * share;
    // The standard deviation of a count is the square root of runs * p * (1 - p). For three
    // elements and 60000 runs, 10000 are expected with a deviation of about 91, so the tolerance
    // is about 548.
    const double tolerance = 6.0 * std::sqrt(runs * share * (1.0 - share));
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, expected, tolerance);
}

TEST(Shuffle, EachOfTheSixOrdersOfThreeIsEquallyLikely) {
    ExpectEveryOrderEquallyLikely<3>(60000);
}

TEST(Shuffle, TwoElementsComeOutInEitherOrderEquallyOften) {
    ExpectEveryOrderEquallyLikely<2>(20000);
}

TEST(Shuffle, KeepsTheElementsAndLeavesShortListsAlone) {
    std::vector<int> empty;
    ListExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // The value 1 occurs twice, so the sorted comparison also notices a duplicate that was lost or
    // an element copied over another.
    std::vector<int> many{5, 3, 9, 1, 1, 8, 2};
    ListExtensions::Shuffle(many);
    std::ranges::sort(many);
    EXPECT_EQ(many, (std::vector<int>{1, 1, 2, 3, 5, 8, 9}));
}

class SeededShuffle : public Testing::TestWorld {
protected:
    // Starts from 0 to 19 in order on each call, so two results can differ only through the random
    // draws.
    static std::vector<int> Shuffled() {
        std::vector<int> list(20);
        for (int i = 0; i < 20; ++i)
            list[static_cast<std::size_t>(i)] = i;
        ListExtensions::Shuffle(list);
        return list;
    }
};

// With a fixed seed on the shared source every run shuffles alike; seeded from the clock, two
// shuffles of twenty elements agree about once in 20! runs.
TEST_F(SeededShuffle, RepeatsWithAFixedSharedSeedAndVariesWithTheClock) {
    const auto clockFirst = Shuffled();
    EXPECT_NE(Shuffled(), clockFirst);

    world.SharedRandom() = Engine::Random(42);
    const auto first = Shuffled();
    const auto second = Shuffled();
    EXPECT_NE(first, second); // each shuffle draws a new seed from the shared sequence
    // Going back to seed 42 replays the whole sequence: the first shuffle repeats first and the
    // next one repeats second, so each shuffle must take the same amount from the source.
    world.SharedRandom() = Engine::Random(42);
    EXPECT_EQ(Shuffled(), first);
    EXPECT_EQ(Shuffled(), second);
    world.SharedRandom() = Engine::Random(43);
    EXPECT_NE(Shuffled(), first);
}

class RandomElement : public Testing::TestWorld {};

TEST_F(RandomElement, DrawsEveryElementWithEqualChanceFromTheSharedSource) {
    const std::vector<std::string> list{"a", "b", "c"};
    std::map<std::string, int> seen;
    constexpr int draws = 30000;
    for (int i = 0; i < draws; ++i)
        ++seen[ListExtensions::Random(list)];
    ASSERT_EQ(seen.size(), 3u);
    // Each of three elements is expected 10000 times in 30000 draws. The deviation is about 82, so
    // six of them allow about 490 either way.
    const double tolerance = 6.0 * std::sqrt(draws * (1.0 / 3) * (2.0 / 3));
    for (const auto& [element, count] : seen)
        EXPECT_NEAR(count, draws / 3.0, tolerance) << element;
}

TEST_F(RandomElement, FollowsTheSharedSequenceAndRefusesAnEmptyList) {
    // The values 0 to 99 are all different and none is -1, so the count further down can find only
    // the element overwritten there.
    std::vector<int> list(100);
    for (int i = 0; i < 100; ++i)
        list[static_cast<std::size_t>(i)] = i;
    world.SharedRandom() = Engine::Random(1234);
    const int first = ListExtensions::Random(list);
    world.SharedRandom() = Engine::Random(1234);
    EXPECT_EQ(ListExtensions::Random(list), first);
    // The element itself is handed out, so the caller can change it in place.
    ListExtensions::Random(list) = -1;
    EXPECT_EQ(std::ranges::count(list, -1), 1);

    std::vector<int> empty;
    // An empty list has no element to return a reference to, so the call must throw.
    EXPECT_THROW(ListExtensions::Random(empty), std::out_of_range);
}

} // namespace
