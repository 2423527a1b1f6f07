#pragma once

#include "platform/core/Ambient.h"
#include "platform/core/LogSink.h"

#include <algorithm>
#include <vector>

namespace Engine {

// Fans each log line out to the registered sinks. The router does not own its sinks.
class LogRouter {
public:
    void AddSink(LogSink& sink) { m_Sinks.push_back(&sink); }
    void RemoveSink(LogSink& sink) { std::erase(m_Sinks, &sink); }
    void Write(LogLevel level, std::string_view message) const {
        for (LogSink* sink : m_Sinks)
            sink->Write(level, message);
    }

private:
    std::vector<LogSink*> m_Sinks;
};

} // namespace Engine
