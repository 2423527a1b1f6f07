#pragma once

#include "platform/device/LocationSetting.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Corvane::Quintara::Runner {

// What the command line asked for. Without `headless` the app opens its window; with a script
// the script drives it either way.
struct RunOptions {
    bool headless = false;
    std::filesystem::path script;
    std::filesystem::path screenshotDirectory = ".";
    int framesPerSecond = 60;
    int width = 1080;
    int height = 1920;
    bool drawEveryFrame = false;
    std::filesystem::path contentDirectory;
    std::optional<std::uint64_t> seed; // none: seeded from the clock
    Engine::LocationSetting location;  // where the device position comes from
    bool reducedMotion = false;        // pages fade instead of sliding and flying
};

} // namespace Corvane::Quintara::Runner
