#include "main/TerminalText.h"

#include <fmt/format.h>

namespace Corvane::Quintara::Runner {

namespace {

// The length of the valid UTF-8 sequence starting at `at`, or 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

bool IsC1(std::string_view sequence) {
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
           static_cast<unsigned char>(sequence[1]) < 0xA0;
}

} // namespace

std::string TerminalText::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = SequenceLength(text, at);
        const std::string_view sequence = text.substr(at, length);
        const auto byte = static_cast<unsigned char>(text[at]);
        if (length == 0 || (length == 1 && (byte < 0x20 || byte == 0x7F))) {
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
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return fmt::format("{}... ({} bytes)", text.substr(0, cut), text.size());
}

} // namespace Corvane::Quintara::Runner
