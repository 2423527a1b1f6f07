/*
 * Sends a line to the running router, or straight to the console when none is installed.
 */
#include "platform/core/Log.h"

#include "platform/core/ConsoleLogSink.h"
#include "platform/core/LogRouter.h"

namespace Engine {

void Log::Write(LogLevel level, std::string_view message) {
    if (const LogRouter* router = Ambient<LogRouter>::Get()) {
        router->Write(level, message);
        return;
    }
    ConsoleLogSink().Write(level, message);
}

} // namespace Engine
