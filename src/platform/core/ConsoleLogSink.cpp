/*
 * Prints each message, escaped, after its level's name.
 */
#include "platform/core/ConsoleLogSink.h"

#include "platform/core/TerminalText.h"

#include <fmt/core.h>

namespace Engine {

void ConsoleLogSink::Write(LogLevel level, std::string_view message) {
    fmt::print(m_Stream, "{}: {}\n", LogLevelName(level), TerminalText::EscapeKeepingLineFeeds(message));
    // Without the flush, a crash could lose buffered lines.
    std::fflush(m_Stream);
}

} // namespace Engine
