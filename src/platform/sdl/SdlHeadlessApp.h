#pragma once

#include "platform/device/RecordingUrlOpener.h"
#include "platform/scene/World.h"
#include "platform/sdl/DrawSource.h"
#include "platform/sdl/ScriptableApp.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlRenderer.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

struct HeadlessOptions {
    int width = 1080;
    int height = 1920;
    int framesPerSecond = 60;
    // Draw every frame as a window would, instead of only the frames a picture is taken of: for
    // timing what frames cost.
    bool drawEveryFrame = false;
};

// Runs the world without a display: frames advance by a fixed step of 1/fps, frames are drawn
// by SDL's software renderer into a surface of the asked size only when a picture is wanted, and
// links handed to the system are recorded instead of opened. It installs the backend services
// (screen size, fonts, picture decoder, link opener) into the world.
class SdlHeadlessApp final : public ScriptableApp {
public:
    SdlHeadlessApp(World& world, HeadlessOptions options);

    bool Ready() const { return m_Library.Ready(); }
    void SetDrawSource(DrawSource source) { m_DrawSource = std::move(source); }

    float FrameTime() const { return 1.0f / static_cast<float>(m_Options.framesPerSecond); }
    bool StepFrame() override;
    // Draws the current frame and writes it as a PNG file.
    bool SaveScreenshot(const std::filesystem::path& file) override;
    std::optional<FramePixels> CaptureFrame() override;
    // Draws the current frame and gives its pixels (RGBA, top row first).
    SdlSurfacePtr RenderFrame();

    const RecordingUrlOpener& Opener() const { return *m_Opener; }
    const std::string* LatestOpened() const override { return m_Opener->Latest(); }

private:
    // The frame's surface is made on the first picture asked for: most runs never draw one.
    bool CreateRenderer();
    bool Draw();

    World& m_World;
    HeadlessOptions m_Options;
    SdlLibrary m_Library;
    SdlSurfacePtr m_Target;
    SdlRendererPtr m_SdlRenderer;
    std::unique_ptr<SdlRenderer> m_Renderer;
    RecordingUrlOpener* m_Opener = nullptr;
    DrawSource m_DrawSource;
    std::vector<DrawCommand> m_Commands;
};

} // namespace Engine
