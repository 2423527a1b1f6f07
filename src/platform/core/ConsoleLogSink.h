#pragma once

#include "platform/core/LogSink.h"

#include <cstdio>

namespace Engine {

// Writes "info: MESSAGE" / "error: MESSAGE" lines, the message verbatim, flushed per line so
// that a walkthrough's output interleaves correctly with the process's other output.
class ConsoleLogSink final : public LogSink {
public:
    explicit ConsoleLogSink(std::FILE* stream = stdout) : m_Stream(stream) {}
    void Write(LogLevel level, std::string_view message) override;

private:
    std::FILE* m_Stream;
};

} // namespace Engine
