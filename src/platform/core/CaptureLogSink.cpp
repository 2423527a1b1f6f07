/*
 * Appends logged lines to a deque and trims from the front, so what remains stays in written
 * order.
 */
#include "platform/core/CaptureLogSink.h"

#include <algorithm>

namespace Engine {

void CaptureLogSink::Write(LogLevel level, std::string_view message) {
    m_Lines.push_back({level, std::string(message)});
    // One pop is enough, as SetCapacity has already trimmed; at capacity 0 the new line itself
    // goes.
    if (m_Lines.size() > m_Capacity)
        m_Lines.pop_front();
}

void CaptureLogSink::SetCapacity(std::size_t lines) {
    m_Capacity = lines;
    if (m_Lines.size() > m_Capacity)
        ForgetFirst(m_Lines.size() - m_Capacity);
}

void CaptureLogSink::ForgetFirst(std::size_t count) {
    // Clamped because erasing past the end is undefined: forgetting 5 of 3 lines empties the
    // deque.
    m_Lines.erase(m_Lines.begin(), m_Lines.begin() + static_cast<long>(std::min(count, m_Lines.size())));
}

std::vector<std::string> CaptureLogSink::Messages() const {
    std::vector<std::string> messages;
    messages.reserve(m_Lines.size());
    for (const auto& line : m_Lines)
        messages.push_back(line.message);
    return messages;
}

bool CaptureLogSink::Contains(std::string_view message) const {
    // Compares whole messages, not parts, whatever their level.
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [&](const LogLine& line) { return line.message == message; });
}

} // namespace Engine
