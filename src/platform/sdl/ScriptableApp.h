#pragma once

#include "platform/sdl/FramePixels.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// An app whose frames a walkthrough steps one at a time: the headless app by its fixed step, the
// window at the display's pace with its own events in between.
class ScriptableApp {
public:
    virtual ~ScriptableApp() = default;

    // Runs one frame; false when the app cannot go on (its window was closed).
    virtual bool StepFrame() = 0;
    // Writes the current frame as a PNG file; false (and a log line) when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    // Draws the current frame and gives its pixels; none (and a log line) when it cannot.
    virtual std::optional<FramePixels> CaptureFrame() = 0;
    // The latest address handed to the system opener, or none; scripted runs record addresses
    // instead of opening them.
    virtual const std::string* LatestOpened() const = 0;
};

} // namespace Engine
