/*
 * Makes text printable in one pass: Escaped asks SequenceLength how many bytes the next character
 * takes, then either copies those bytes or writes an escape. The two public escape methods differ
 * only in whether a line feed counts as a control character. Excerpt only shortens, so control
 * characters in its input can still be in its result.
 */
#include "platform/core/TerminalText.h"

#include <fmt/format.h>

namespace Engine {

namespace {

bool IsContinuation(unsigned char byte, unsigned char lowest = 0x80, unsigned char highest = 0xBF) {
    return byte >= lowest && byte <= highest;
}

// The length of the well-formed UTF-8 sequence starting at `at`, or 0 when there is none. The
// second byte's range rules out overlong forms, surrogates and code points beyond U+10FFFF.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[at + i]);
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    // C0 and C1 could only start overlong forms of ASCII, so they keep length 0, as do stray
    // continuation bytes and F5 upwards.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = lead == 0xE0 ? 0xA0 : 0x80;
        highest = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = lead == 0xF0 ? 0x90 : 0x80;
        highest = lead == 0xF4 ? 0x8F : 0xBF;
    }
    // The size check comes before byte(1), so a sequence cut off by the end of the text is refused
    // without reading past it.
    if (length == 0 || at + length > text.size() || !IsContinuation(byte(1), lowest, highest))
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!IsContinuation(byte(i)))
            return 0;
    return length;
}

bool IsC1(std::string_view sequence) {
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
           static_cast<unsigned char>(sequence[1]) < 0xA0;
}

} // namespace

std::string TerminalText::Escape(std::string_view text) {
    return Escaped(text, false);
}

std::string TerminalText::EscapeKeepingLineFeeds(std::string_view text) {
    return Escaped(text, true);
}

std::string TerminalText::Escaped(std::string_view text, bool keepLineFeeds) {
    std::string escaped;
    escaped.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = SequenceLength(text, at);
        const std::string_view sequence = text.substr(at, length);
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool control = length == 1 && (byte < 0x20 || byte == 0x7F) && !(keepLineFeeds && byte == '\n');
        // Only one byte is consumed here, so decoding resumes at the very next one: E2 82 41
        // prints as \xe2\x82A, and the A survives.
        if (length == 0 || control) {
            escaped += fmt::format("\\x{:02x}", byte);
            ++at;
            continue;
        }
        if (IsC1(sequence))
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(sequence[1]));
        else
            escaped += sequence;
        at += length;
    }
    return escaped;
}

std::string TerminalText::Excerpt(std::string_view text) {
    if (text.size() <= MaxExcerptBytes)
        return std::string(text);
    std::size_t cut = MaxExcerptBytes;
    // text[cut] is the first byte dropped. While it is a continuation byte the cut would split a
    // character: one at bytes 199 and 200 moves the cut to 199.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return fmt::format("{}... ({} bytes)", text.substr(0, cut), text.size());
}

} // namespace Engine
