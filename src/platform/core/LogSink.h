#pragma once

#include "platform/core/LogLevel.h"

#include <string_view>

namespace Engine {

// Receives every log line; sinks are registered with the LogRouter of the running engine.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

} // namespace Engine
