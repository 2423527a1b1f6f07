#include "platform/device/SystemUrlOpener.h"

#include "platform/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Engine {

void SystemUrlOpener::Open(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Error("Could not start xdg-open to open a link");
        return;
    }
    // Reaped off the main thread so that the frame loop never waits for the browser.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace Engine
