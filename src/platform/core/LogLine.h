/*
 * One stored log line, comparable by level and text together.
 */
#pragma once

#include "platform/core/LogSink.h"

#include <string>

namespace Engine {

struct LogLine {
    LogLevel level;
    std::string message;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};

} // namespace Engine
