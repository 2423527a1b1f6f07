#pragma once

#include "platform/core/LogLevel.h"

#include <fmt/format.h>
#include <string_view>

namespace Engine {

// The engine's log: one line per call. Without a running router the line goes to standard output.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Positional formats as authored: "MORE Stressor {0} - {1}%".
    template <class... Args>
    static void InfoFormat(fmt::format_string<Args...> format, Args&&... args) {
        Info(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void ErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        Error(fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);
};

} // namespace Engine
