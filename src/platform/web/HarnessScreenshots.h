#pragma once

#include "platform/sdl/ScriptableApp.h"

namespace Engine {

// A scripted page's screenshots: the app draws and encodes the frame as it would for a file,
// and the PNG goes to the test harness (window.quintaraHarness.screenshot(name, bytes)) instead
// of a folder. With no harness listening it is only logged, and the script goes on.
class HarnessScreenshots final : public ScriptableApp {
public:
    explicit HarnessScreenshots(ScriptableApp& app) : m_App(app) {}

    bool StepFrame() override { return m_App.StepFrame(); }
    // `file` names the shot (its stem); it is written to the page's memory only while handed over.
    bool SaveScreenshot(const std::filesystem::path& file) override;
    std::optional<FramePixels> CaptureFrame() override { return m_App.CaptureFrame(); }
    const std::string* LatestOpened() const override { return m_App.LatestOpened(); }

private:
    ScriptableApp& m_App;
};

} // namespace Engine
