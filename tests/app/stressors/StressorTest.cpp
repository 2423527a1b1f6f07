/*
 * Pins down the ordering of stressors, their diagnostic text and their stored ratings. The
 * ordering is checked pair by pair from a table and then once more through a real sort of
 * pointers, so that CompareTo, operator< and Before are held to the same rules. Ratings that are
 * NaN get special attention, because the sort depends on them having a fixed place.
 */
#include "app/stressors/Stressor.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using Corvane::Quintara::Stressors::Stressor;
using Type = Stressor::StressType;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct Rating {
    float influent;
    float myInfluence;
};

struct OrderCase {
    std::string name;
    Rating a;
    Rating b;
    int expectedSign; // of a.CompareTo(b)
};

// Reduces a comparison result to -1, 0 or 1, so that the tests depend on its sign and not its
// size: -7 gives 0 - 1 = -1.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

class StressorOrdering : public ::testing::TestWithParam<OrderCase> {};

TEST_P(StressorOrdering, ComparesByInfluentDescendingThenMyInfluenceAscending) {
    const OrderCase& c = GetParam();
    Stressor a("A", "Alpha", Type::INTERNO);
    Stressor b("B", "Beta", Type::EXTERNO);
    a.SetInfluent(c.a.influent);
    a.SetMyInfluence(c.a.myInfluence);
    b.SetInfluent(c.b.influent);
    b.SetMyInfluence(c.b.myInfluence);
    EXPECT_EQ(Sign(a.CompareTo(b)), c.expectedSign) << c.name;
    // Swapping the sides must flip the sign, and a tie must stay a tie.
    EXPECT_EQ(Sign(b.CompareTo(a)), -c.expectedSign) << c.name << ", from the other side";
    EXPECT_EQ(a < b, c.expectedSign < 0) << c.name;
}

// Signs are seen from `a`. In the first row 0.9 beats 0.5 on influent, so `a` comes first (-1)
// although its my influence is higher too; in the second the influents tie and 0.2 goes before
// 0.6. NaN needs rules of its own because every plain < or > with it is false: it would seem equal
// to all numbers, and std::sort requires a consistent ordering.
INSTANTIATE_TEST_SUITE_P(
    Cases, StressorOrdering,
    ::testing::Values(
        OrderCase{"higher influent first whatever my influence", {0.9f, 0.9f}, {0.5f, 0.1f}, -1},
        OrderCase{"equal influent, lower my influence first", {0.8f, 0.2f}, {0.8f, 0.6f}, -1},
        OrderCase{"equal in both", {0.3f, 0.7f}, {0.3f, 0.7f}, 0},
        OrderCase{"never rated", {0.0f, 0.0f}, {0.0f, 0.0f}, 0},
        OrderCase{"NaN influent sorts after every number", {NaN, 0.0f}, {0.0f, 0.0f}, 1},
        OrderCase{"two NaN influents are equal whatever my influence", {NaN, 0.1f}, {NaN, 0.9f}, 0},
        OrderCase{"NaN my influence sorts first on equal influent", {0.5f, NaN}, {0.5f, 0.0f}, -1},
        OrderCase{"two NaN my influences are equal", {0.5f, NaN}, {0.5f, NaN}, 0}),
    [](const ::testing::TestParamInfo<OrderCase>& param) {
        // Test names may hold only letters, digits and underscores, so "never rated" becomes
        // "never_rated". Two case names must still differ after this replacement.
        std::string name = param.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return name;
    });

TEST(StressorOrderingSort, SortingPointersUsesTheEntryOrderingAndKeepsTheEntries) {
    Stressor low("low", "", Type::INTERNO);
    Stressor high("high", "", Type::INTERNO);
    Stressor tieCalm("tie calm", "", Type::INTERNO);
    Stressor tieHard("tie hard", "", Type::INTERNO);
    Stressor unrated("nan", "", Type::INTERNO);
    low.SetInfluent(0.1f);
    high.SetInfluent(0.9f);
    tieCalm.SetInfluent(0.5f);
    tieCalm.SetMyInfluence(0.8f);
    tieHard.SetInfluent(0.5f);
    tieHard.SetMyInfluence(0.2f);
    unrated.SetInfluent(NaN);
    std::vector<Stressor*> list{&unrated, &low, &tieCalm, &high, &tieHard};
    std::sort(list.begin(), list.end(), Stressor::Before);
    // By influent 0.9 comes first and 0.1 after the two at 0.5; that tie is settled by my
    // influence, 0.2 before 0.8. The NaN entry goes last.
    EXPECT_EQ(list, (std::vector<Stressor*>{&high, &tieHard, &tieCalm, &low, &unrated}));
}

TEST(StressorText, DiagnosticTextNamesTheTypeAndPrintsRatingsInGeneralForm) {
    Stressor stressor("Prazos", "Prazos apertados no trabalho", Type::MAU_HABITO);
    stressor.SetInfluent(0.5f);
    stressor.SetMyInfluence(0.125f);
    // The ratings print without padding zeros, and the space before MyInfluence belongs to the
    // expected text.
    EXPECT_EQ(stressor.ToString(), "Keyword: Prazos\nFullName: Prazos apertados no trabalho\nType: "
                                   "MAU_HABITO\nInfluent: 0.5\n MyInfluence: 0.125");
}

TEST(StressorText, EveryTypeHasItsName) {
    EXPECT_EQ(Stressor::StressTypeName(Type::INTERNO), "INTERNO");
    EXPECT_EQ(Stressor::StressTypeName(Type::MAU_HABITO), "MAU_HABITO");
    EXPECT_EQ(Stressor::StressTypeName(Type::RELACAO_INTERPESSOAL), "RELACAO_INTERPESSOAL");
    EXPECT_EQ(Stressor::StressTypeName(Type::EXTERNO), "EXTERNO");
    // A value outside the enumeration is given as its number.
    EXPECT_EQ(Stressor::StressTypeName(static_cast<Type>(9)), "9");
}

TEST(StressorRatings, StartAtZeroAndTheSettersWriteExactlyWhatTheyAreGiven) {
    Stressor stressor("Sono", "Dormir pouco", Type::MAU_HABITO);
    EXPECT_EQ(stressor.Influent(), 0.0f);
    EXPECT_EQ(stressor.MyInfluence(), 0.0f);
    stressor.SetInfluent(0.731f);
    stressor.SetMyInfluence(0.042f);
    // Exact comparison is right here: the same float goes in and comes out, with no arithmetic
    // between.
    EXPECT_EQ(stressor.Influent(), 0.731f);
    EXPECT_EQ(stressor.MyInfluence(), 0.042f);
    EXPECT_EQ(stressor.Keyword(), "Sono");
    EXPECT_EQ(stressor.FullName(), "Dormir pouco");
    EXPECT_EQ(stressor.Type(), Type::MAU_HABITO);
}

} // namespace
