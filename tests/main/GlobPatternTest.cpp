#include "main/GlobPattern.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Corvane::Quintara::Runner::GlobPattern;

TEST(GlobPattern, MatchesWholeTextsWithStarsAndQuestionMarks) {
    const struct {
        std::string pattern;
        std::string text;
        bool matches;
    } cases[] = {
        {"", "", true},
        {"", "a", false},
        {"*", "", true},
        {"*", "anything\nat all", true},
        {"abc", "abc", true},
        {"abc", "abcd", false},
        {"ab", "abc", false},
        {"a*c", "abbbc", true},
        {"a*c", "abbbd", false},
        {"*c", "cccc", true},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXcYb", false},
        {"?", "é", true}, // one character, two bytes
        {"??", "é", false},
        {"?", "", false},
        {"Fam?lia ??%", "Família 25%", true},
        {"*?", "é", true},
        {"*??", "é", false},
        {"MORE Stressor * - *%", "MORE Stressor Trânsito - 57.3%", true},
        {"***", "x", true},
        {"*a", "aaaab", false},
    };
    for (const auto& [pattern, text, matches] : cases)
        EXPECT_EQ(GlobPattern::Matches(pattern, text), matches) << pattern << " / " << text;
}

// Many stars against a long text that almost matches: a backtracking matcher recurses once per star
// and tries every split of the text among them.
TEST(GlobPattern, ManyStarsNeitherRecurseNorBacktrackWithoutEnd) {
    const std::string text(5'000, 'a');
    std::string pattern;
    for (int i = 0; i < 100'000; ++i)
        pattern += "*a";
    EXPECT_FALSE(GlobPattern::Matches(pattern + "b", text));
    EXPECT_TRUE(GlobPattern::Matches(std::string(1'000'000, '*') + "a", text));
}

} // namespace
