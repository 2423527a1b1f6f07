/*
 * Checks that HasFlag compares all bits of a flag, for wide signed and narrow unsigned
 * enumerations.
 */
#include "extensions/EnumExtensions.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Extensions::EnumExtensions;

// No enumerators are needed: the fixed underlying type lets a cast carry any 64-bit value.
enum class Flags : std::int64_t {};
enum class Small : std::uint8_t { None = 0, A = 1, B = 2, AB = 3 };

TEST(HasFlag, TrueExactlyWhenEveryBitOfTheFlagIsSetInTheKeys) {
    struct Case {
        std::int64_t keys;
        std::int64_t flag;
        bool expected;
    };
    // 6 holds bits 4 and 2; 12 needs 8 and 4, so it fails. A zero flag asks for nothing and is
    // always set.
    const Case cases[] = {
        {6, 4, true},          {6, 12, false}, {6, 0, true},          {0, 0, true},
        {0, 1, false},         {6, 6, true},   {-1, 1LL << 62, true}, {1LL << 40, 1LL << 40, true},
        {1, 1LL << 40, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnumExtensions::HasFlag(static_cast<Flags>(c.keys), static_cast<Flags>(c.flag)), c.expected)
            << c.keys << " has " << c.flag;
}

TEST(HasFlag, WorksForNarrowUnsignedEnumerations) {
    EXPECT_TRUE(EnumExtensions::HasFlag(Small::AB, Small::B));
    EXPECT_FALSE(EnumExtensions::HasFlag(Small::A, Small::AB));
    EXPECT_TRUE(EnumExtensions::HasFlag(Small::None, Small::None));
}

} // namespace
