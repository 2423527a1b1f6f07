#pragma once

#include "platform/core/FramePacer.h"
#include "platform/device/PointerEvent.h"
#include "platform/device/RecordingUrlOpener.h"
#include "platform/device/Touch.h"
#include "platform/scene/World.h"
#include "platform/sdl/DrawSource.h"
#include "platform/sdl/ScriptableApp.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlRenderer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

struct WindowOptions {
    int width = 450; // window points; the drawable may have more pixels on a high-density screen
    int height = 800;
    std::filesystem::path icon; // a PNG; skipped when missing
    // Driven by a walkthrough: links are recorded instead of opened. Otherwise the caller provides
    // the system's opener (the desktop's or the browser's).
    bool scripted = false;
    // False where the host calls every frame at the display's pace itself (a browser's animation
    // frames): the app then never waits for the refresh on its own.
    bool selfPaced = true;
    // > 0: each scripted frame (StepFrame) advances game time by exactly this many seconds, as a
    // headless run does, so a script's waits see the same frames however slowly the host draws;
    // 0: by the time measured between frames.
    float scriptedFrameTime = 0.0f;
};

// The desktop window: the world's frames are drawn at the drawable size, mouse and finger events
// reach Input in drawable pixels with y up, and an idle app sleeps in the event wait. A frame is
// stepped and drawn only when something asks for it: the world (a timed task, an animation, a
// dirty mesh), an input event, a resize or an expose. A walkthrough steps it frame by frame
// instead, at the display's pace, with the window's own events delivered in between.
class SdlWindowApp final : public ScriptableApp {
public:
    SdlWindowApp(World& world, WindowOptions options);

    // A display the window could open on is announced by the environment (an X or Wayland
    // display, or a video driver chosen by name such as SDL's offscreen one); without one SDL's
    // video start-up may fail slowly or not at all, so it is checked first.
    static bool DisplayAnnounced();

    // The window is open (its renderer opens with the first frame drawn).
    bool Ready() const { return m_Window != nullptr && !m_Closed; }
    void SetDrawSource(DrawSource source) { m_DrawSource = std::move(source); }
    // Runs frames until the window is closed; returns the exit status.
    int Run();
    // One turn of Run without its wait: delivers the waiting events, then runs, draws and
    // presents a frame when an event or something moving wants one and the refresh is due. False
    // once the window has been closed. A browser calls it once per animation frame.
    bool Pump();
    // A frame is wanted: an event not yet answered, or something moving.
    bool Busy() const { return m_FrameWanted || m_World.NeedsFrame(); }

    // Delivers the waiting window events, then runs one frame no sooner than one display refresh
    // after the previous one, drawn and presented when an event or something moving wants it (and
    // always the first). False once the window has been closed.
    bool StepFrame() override;
    // StepFrame without drawing, whatever changed (the next drawn step shows it): a host that runs
    // several scripted frames within one of its own (a browser's animation frame) draws only the last.
    bool StepFrameUndrawn();
    // Draws the current frame again and writes it as a PNG file.
    bool SaveScreenshot(const std::filesystem::path& file) override;
    std::optional<FramePixels> CaptureFrame() override;
    const std::string* LatestOpened() const override { return m_Recorder ? m_Recorder->Latest() : nullptr; }

private:
    bool Handle(const SDL_Event& event, bool& running);
    void PushPointer(PointerEvent::Type type, Vector2 position, int pointerId);
    bool HandleKey(const SDL_KeyboardEvent& key);
    bool HandleFinger(const SDL_TouchFingerEvent& finger);
    Vector2 FromWindow(int x, int y) const;
    Vector2 FromFinger(float x, float y) const;
    void RefreshScreenSize();
    void RefreshRate();
    void Frame(float deltaTime, bool shown);
    bool OpenRenderer();
    // False when no renderer could be opened: the window is closed then.
    bool Draw();
    bool Step(bool drawn);
    bool FrameDue() const;
    float StartFrame();
    // Sleeps in the event wait until an event comes, or while busy until the next frame is due.
    void WaitForEvents() const;
    void SetIcon(const std::filesystem::path& icon);

    World& m_World;
    SdlLibrary m_Library;
    SdlWindowPtr m_Window;
    SdlRendererPtr m_SdlRenderer;
    std::unique_ptr<SdlRenderer> m_Renderer;
    DrawSource m_DrawSource;
    std::vector<DrawCommand> m_Commands;
    RecordingUrlOpener* m_Recorder = nullptr;
    bool m_SelfPaced = true;
    float m_ScriptedFrameTime = 0.0f;
    bool m_FrameWanted = true;     // the first frame is always drawn
    bool m_UndrawnChanges = false; // an undrawn step had something to show
    bool m_Closed = false;         // no more frames: the window was closed, or no renderer could be opened
    bool m_RendererFailed = false;
    // Vsync or not, frames are never closer than the display's refresh (see FramePacer).
    FramePacer m_Pacer;
    std::optional<FramePacer::Clock::time_point> m_LastFrame;
    std::vector<Touch> m_Touches;
    std::vector<SDL_FingerID> m_FingerSlots;
    int m_DrawableWidth = 0;
    int m_DrawableHeight = 0;
};

} // namespace Engine
