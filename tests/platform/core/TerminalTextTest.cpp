/*
 * Checks how TerminalText turns text into something that can be printed without steering the
 * terminal. Escape makes control characters and broken UTF-8 visible, EscapeKeepingLineFeeds does
 * the same but lets line feeds through, and Excerpt shortens a long text and appends its full
 * size.
 */
#include "platform/core/TerminalText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::TerminalText;

TEST(TerminalText, EscapesWhatATerminalWouldActOnAndKeepsTheRest) {
    // Bytes that form no valid character are escaped one by one, as in the overlong, surrogate and
    // beyond rows. The last row holds valid neighbours of those limits, such as ed 9f bf, the last
    // character before the surrogates. The NUL row passes its length because a plain literal would
    // end at the NUL, and "\x9b" is split from "2J" because the 2 would be read as a hex digit.
    const struct {
        std::string text;
        std::string printed;
    } cases[] = {
        {"plain line", "plain line"},
        {"Coração, trânsito e dívidas", "Coração, trânsito e dívidas"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"bell\a", "bell\\x07"},
        {"two\nlines\r", "two\\x0alines\\x0d"},
        {"tab\there", "tab\\x09here"},
        {"del\x7f", "del\\x7f"},
        {"\xc2\x9b"
         "2J",
         "\\u009b2J"},            // the one-character CSI of the C1 range
        {"\xc2\xa0", "\xc2\xa0"}, // a no-break space is printable
        {"bad \xff byte", "bad \\xff byte"},
        {"cut \xc3", "cut \\xc3"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"overlong \xc0\xaf \xe0\x80\xaf", "overlong \\xc0\\xaf \\xe0\\x80\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"beyond \xf4\x90\x80\x80", "beyond \\xf4\\x90\\x80\\x80"},
        {"\xf0\x9f\x98\x80 \xef\xbf\xbd \xed\x9f\xbf", "\xf0\x9f\x98\x80 \xef\xbf\xbd \xed\x9f\xbf"},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(TerminalText::Escape(text), printed) << printed;
}

TEST(TerminalText, ALogMessageKeepsItsLineFeedsAndNothingElse) {
    EXPECT_EQ(TerminalText::EscapeKeepingLineFeeds("city: Campinas \n state: S\u00e3o Paulo"),
              "city: Campinas \n state: S\u00e3o Paulo");
    EXPECT_EQ(TerminalText::EscapeKeepingLineFeeds("a\r\n\tb\x1b]0;title\x07\xff"),
              "a\\x0d\n\\x09b\\x1b]0;title\\x07\\xff");
}

TEST(TerminalText, ExcerptsKeepShortTextsAndCutLongOnesBeforeACharacter) {
    const std::size_t most = TerminalText::MaxExcerptBytes;
    EXPECT_EQ(TerminalText::Excerpt(""), "");
    EXPECT_EQ(TerminalText::Excerpt(std::string(most, 'a')), std::string(most, 'a'));
    // The size named is that of the whole text in bytes, not of the part shown: 200 + 1 = 201.
    EXPECT_EQ(TerminalText::Excerpt(std::string(most + 1, 'a')), std::string(most, 'a') + "... (201 bytes)");
    // "ç" is two bytes; the one that would straddle the cut is left out whole.
    std::string accented = std::string(most - 1, 'a') + "çç";
    // 199 letters leave one byte free, too little for "ç", so the cut falls at 199. The total is
    // 199 + 4 = 203.
    EXPECT_EQ(TerminalText::Excerpt(accented), std::string(most - 1, 'a') + "... (203 bytes)");
    accented = std::string(most - 2, 'a') + "çç";
    // 198 + 2 = 200, so the first "ç" just fits and only the second is dropped.
    EXPECT_EQ(TerminalText::Excerpt(accented), std::string(most - 2, 'a') + "ç... (202 bytes)");
}

} // namespace
