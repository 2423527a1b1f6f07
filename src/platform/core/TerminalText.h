#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Text from outside (a script, the scene, a server) made safe to print: control characters (C0,
// DEL and the C1 range) and bytes that are not well-formed UTF-8 (stray, cut, overlong, surrogate
// or beyond U+10FFFF) become visible escapes such as \x1b or \u009b, so the text cannot move the
// cursor, recolour or retitle the terminal it is printed on.
class TerminalText {
public:
    static constexpr std::size_t MaxExcerptBytes = 200;

    // For one terminal line: line feeds are escaped too.
    static std::string Escape(std::string_view text);
    // For a log message, whose own formats may span lines: line feeds stay, all else is escaped.
    static std::string EscapeKeepingLineFeeds(std::string_view text);
    // The text itself when short; else its first MaxExcerptBytes at most, cut before a character,
    // then "..." and its full size: a long script line is named in a report, not printed whole.
    static std::string Excerpt(std::string_view text);

private:
    static std::string Escaped(std::string_view text, bool keepLineFeeds);
};

} // namespace Engine
