#include "main/WalkthroughScript.h"

namespace Corvane::Quintara::Runner {

ParseError WalkthroughScript::Unreadable() const {
    return {0, "cannot read the script " + m_File.string()};
}

std::optional<ParsedLine> WalkthroughScript::ReadLine() {
    if (!std::getline(m_Stream, m_Line)) {
        if (m_Stream.bad())
            m_Error = Unreadable();
        return std::nullopt;
    }
    return WalkthroughParser::ParseLine(m_Line, ++m_LineNumber);
}

std::optional<ParseError> WalkthroughScript::Check() {
    std::error_code error;
    if (std::filesystem::is_regular_file(m_File, error))
        m_Stream.open(m_File, std::ios::binary);
    if (!m_Stream.is_open())
        return Unreadable();
    while (const auto parsed = ReadLine())
        if (parsed->error)
            return parsed->error;
    if (m_Error)
        return m_Error;
    m_Stream.clear();
    m_Stream.seekg(0);
    m_LineNumber = 0;
    if (!m_Stream)
        return Unreadable();
    return std::nullopt;
}

std::optional<WalkthroughCommand> WalkthroughScript::Next() {
    while (auto parsed = ReadLine()) {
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
