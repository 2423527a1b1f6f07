#pragma once

#include <string>
#include <string_view>

namespace Corvane::Quintara::Runner {

// Text from a script or the scene made safe to print on one terminal line: control characters
// (C0, DEL and the C1 range) and bytes that are not UTF-8 become visible escapes such as \x1b
// or \u009b, so a script cannot move the cursor, recolour or retitle the terminal it reports to.
class TerminalText {
public:
    static constexpr std::size_t MaxExcerptBytes = 200;

    static std::string Escape(std::string_view text);
    // The text itself when short; else its first MaxExcerptBytes at most, cut before a character,
    // then "..." and its full size: a long script line is named in a report, not printed whole.
    static std::string Excerpt(std::string_view text);
};

} // namespace Corvane::Quintara::Runner
