/*
 * Prints each line as level name and message to the stream given at construction.
 */
#include "platform/core/ConsoleLogSink.h"

#include <fmt/core.h>

namespace Engine {

void ConsoleLogSink::Write(LogLevel level, std::string_view message) {
    fmt::print(m_Stream, "{}: {}\n", LogLevelName(level), message);
    std::fflush(m_Stream);
}

} // namespace Engine
