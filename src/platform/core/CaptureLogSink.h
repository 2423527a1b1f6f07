#pragma once

#include "platform/core/LogLine.h"
#include "platform/core/LogSink.h"

#include <string>
#include <vector>

namespace Engine {

// Keeps every line in memory, for tests and for the walkthrough's `expect log`.
class CaptureLogSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override;

    const std::vector<LogLine>& Lines() const { return m_Lines; }
    std::vector<std::string> Messages() const;
    bool Contains(std::string_view message) const;
    void Clear() { m_Lines.clear(); }

private:
    std::vector<LogLine> m_Lines;
};

} // namespace Engine
