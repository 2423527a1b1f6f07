/*
 * Checks percent-encoding byte by byte against a hand-written list, then with punctuation chosen
 * by the caller.
 */
#include "platform/net/PercentEncoding.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

using Engine::PercentEncoding;

TEST(PercentEncoding, APathSegmentKeepsWhatItCanCarryAndEncodesEveryOtherByte) {
    // What a path segment carries as it is, written out by hand: unreserved, sub-delimiters, ':', '@'.
    const std::string_view carried = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                     "-._~!$&'()*+,;=:@";
    // Counts in an int, because a char can't reach 256 and, where signed, would turn bytes from
    // 128 up into negative numbers in the expected hex text.
    for (int value = 0; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        const std::string expected = carried.find(byte) != std::string_view::npos
                                         ? std::string(1, byte)
                                         : fmt::format("%{:02X}", value);
        EXPECT_EQ(PercentEncoding::Encode(std::string(1, byte), PercentEncoding::PathSegmentPunctuation),
                  expected)
            << value;
    }
    // Works on bytes, not characters: the accented letter is two bytes in UTF-8 and gives two
    // escapes.
    EXPECT_EQ(PercentEncoding::Encode("s\u00e3o/paulo?#%", PercentEncoding::PathSegmentPunctuation),
              "s%C3%A3o%2Fpaulo%3F%23%25");
}

TEST(PercentEncoding, TheCallerChoosesThePunctuationKept) {
    // Punctuation not listed is encoded, even '-' and '~', which the path set above keeps.
    EXPECT_EQ(PercentEncoding::Encode("br.com_x-y~z", "._"), "br.com_x%2Dy%7Ez");
    EXPECT_EQ(PercentEncoding::Encode("", "._"), "");
}

} // namespace
