#pragma once

#include "platform/core/LogSink.h"

#include <cstdio>

namespace Engine {

// Writes "info: MESSAGE" / "error: MESSAGE" lines, flushed per line so that a walkthrough's output
// interleaves correctly with the process's other output. Messages carry text from servers and
// files (a city name, an ad list), so every control character but the line feeds of the log's own
// formats, and every byte that is not UTF-8, is printed as an escape: plain text prints as it is.
class ConsoleLogSink final : public LogSink {
public:
    explicit ConsoleLogSink(std::FILE* stream = stdout) : m_Stream(stream) {}
    void Write(LogLevel level, std::string_view message) override;

private:
    std::FILE* m_Stream;
};

} // namespace Engine
