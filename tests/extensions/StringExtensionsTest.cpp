#include "extensions/StringExtensions.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Extensions::StringExtensions;

struct ReverseCase {
    const char* name;
    std::string input;
    std::string expected;
    friend void PrintTo(const ReverseCase& c, std::ostream* out) { *out << c.name; }
};

class Reverse : public ::testing::TestWithParam<ReverseCase> {};

TEST_P(Reverse, ReversesCharacters) {
    EXPECT_EQ(StringExtensions::Reverse(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reverse,
    ::testing::Values(ReverseCase{"Ascii", "abc", "cba"}, ReverseCase{"Empty", "", ""},
                      ReverseCase{"OneCharacter", "x", "x"},
                      // Accented letters are two UTF-8 bytes but one 16-bit unit: they move whole.
                      ReverseCase{"Accents", "ação", "oãça"},
                      // Outside the 16-bit range: the pair stays together, the text stays valid.
                      ReverseCase{"Emoji", "a\U0001F600b", "b\U0001F600a"},
                      // Invalid bytes are kept, each on its own.
                      ReverseCase{"InvalidBytes",
                                  "a\xFF\xFE"
                                  "b",
                                  "b\xFE\xFF"
                                  "a"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ReverseTwice, GivesBackTheText) {
    const std::string text = "Olá, \U0001F600 mundo!";
    EXPECT_EQ(StringExtensions::Reverse(StringExtensions::Reverse(text)), text);
}

} // namespace
