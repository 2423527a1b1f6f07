#pragma once

#include "platform/device/LocationSetting.h"

#include <filesystem>

namespace Corvane::Quintara::Runner {

// What the command line asked for. Without `headless` the app opens its window.
struct RunOptions {
    bool headless = false;
    std::filesystem::path script;
    std::filesystem::path screenshotDirectory = ".";
    int framesPerSecond = 60;
    int width = 1080;
    int height = 1920;
    std::filesystem::path contentDirectory;
    Engine::LocationSetting location; // where the device position comes from
};

} // namespace Corvane::Quintara::Runner
