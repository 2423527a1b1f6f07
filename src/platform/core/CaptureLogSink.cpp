/*
 * Stores each log line in arrival order and lets callers read the messages back or look for one.
 */
#include "platform/core/CaptureLogSink.h"

#include <algorithm>

namespace Engine {

void CaptureLogSink::Write(LogLevel level, std::string_view message) {
    // The message is only a view, so it is copied to outlast the caller's text.
    m_Lines.push_back({level, std::string(message)});
}

std::vector<std::string> CaptureLogSink::Messages() const {
    std::vector<std::string> messages;
    messages.reserve(m_Lines.size());
    for (const auto& line : m_Lines)
        messages.push_back(line.message);
    return messages;
}

bool CaptureLogSink::Contains(std::string_view message) const {
    // Matches the whole message, not a part of it.
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [&](const LogLine& line) { return line.message == message; });
}

} // namespace Engine
