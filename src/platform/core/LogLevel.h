/*
 * Defines the log severities and the lower-case names printed for them.
 */
#pragma once

#include <string_view>

namespace Engine {

enum class LogLevel { Info, Error };

constexpr std::string_view LogLevelName(LogLevel level) {
    return level == LogLevel::Info ? "info" : "error";
}

} // namespace Engine
