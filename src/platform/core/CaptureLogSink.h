#pragma once

#include "platform/core/LogLine.h"
#include "platform/core/LogSink.h"

#include <deque>
#include <limits>
#include <string>
#include <vector>

namespace Engine {

// Keeps the lines in memory, for tests and for the walkthrough's `expect log`: every line, or only
// the latest ones up to a capacity, so that a long run holds a bounded log.
class CaptureLogSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override;

    // From now on at most `lines` lines are kept, the oldest going first.
    void SetCapacity(std::size_t lines);
    // Forgets the first `count` lines kept: a reader has passed them for good.
    void ForgetFirst(std::size_t count);

    const std::deque<LogLine>& Lines() const { return m_Lines; }
    std::vector<std::string> Messages() const;
    bool Contains(std::string_view message) const;
    void Clear() { m_Lines.clear(); }

private:
    std::deque<LogLine> m_Lines;
    std::size_t m_Capacity = std::numeric_limits<std::size_t>::max();
};

} // namespace Engine
