/*
 * Streams a script file through WalkthroughParser twice. Check opens the file, parses it to the
 * end and rewinds it; Next then parses it again, one command per call, so Check must have
 * succeeded first. Both go through ReadLine and share the stream, the line buffer and the line
 * count.
 */
#include "main/WalkthroughScript.h"

#include <fmt/format.h>
#include <limits>

namespace Corvane::Quintara::Runner {

ParseError WalkthroughScript::Unreadable() const {
    return {0, "cannot read the script " + m_File.string()};
}

// Reads at most one byte more of a line than the parser accepts: enough for it to refuse the line,
// which ends the reading, so a line of any length costs no more time or memory than that.
bool WalkthroughScript::ReadBoundedLine() {
    m_Line.clear();
    std::streambuf& buffer = *m_Stream.rdbuf();
    constexpr int End = std::char_traits<char>::eof();
    int c = buffer.sbumpc();
    if (c == End)
        return false;
    // The `<=` lets the line grow to 65537 bytes, one over the limit, which is what makes
    // ParseLine refuse it.
    for (; c != End && c != '\n' && m_Line.size() <= WalkthroughParser::MaxLineBytes; c = buffer.sbumpc())
        m_Line += static_cast<char>(c);
    return true;
}

std::optional<ParsedLine> WalkthroughScript::ReadLine() {
    if (!ReadBoundedLine())
        return std::nullopt;
    // Tested before the increment below, which would overflow the int.
    if (m_LineNumber == std::numeric_limits<int>::max())
        return ParsedLine{std::nullopt, ParseError{0, fmt::format("the script {} holds more than {} lines",
                                                                  m_File.string(), m_LineNumber)}};
    return WalkthroughParser::ParseLine(m_Line, ++m_LineNumber);
}

bool WalkthroughScript::LooksAtLog(WalkthroughCommand::Kind kind) {
    using Kind = WalkthroughCommand::Kind;
    return kind == Kind::ExpectLog || kind == Kind::ExpectLogMatch || kind == Kind::ExpectNoLog;
}

std::optional<ParseError> WalkthroughScript::Check() {
    std::error_code error;
    // The error_code overload reports failure without throwing; the stream then stays closed and
    // the next test catches it.
    if (std::filesystem::is_regular_file(m_File, error))
        m_Stream.open(m_File, std::ios::binary);
    if (!m_Stream.is_open())
        return Unreadable();
    while (const auto parsed = ReadLine()) {
        if (parsed->error)
            return parsed->error;
        if (parsed->command && LooksAtLog(parsed->command->kind))
            m_LooksAtLog = true;
    }
    m_Stream.clear();
    m_Stream.seekg(0);
    // Counting restarts so that the first line is number 1 again, the only one where a byte-order
    // mark is skipped.
    m_LineNumber = 0;
    if (!m_Stream)
        return Unreadable();
    return std::nullopt;
}

std::optional<WalkthroughCommand> WalkthroughScript::Next() {
    while (auto parsed = ReadLine()) {
        // The file may have changed since Check, so errors are still possible here.
        if (parsed->error) {
            m_Error = std::move(parsed->error);
            return std::nullopt;
        }
        if (parsed->command)
            return std::move(parsed->command);
    }
    return std::nullopt;
}

} // namespace Corvane::Quintara::Runner
