#include "platform/sdl/SdlWindowApp.h"

#include "platform/core/Log.h"
#include "platform/core/MappedFile.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/sdl/SdlBackendServices.h"
#include "platform/sdl/SdlPictureCodec.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {

namespace {

constexpr float MaxDeltaTime = 1.0f / 3.0f;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

} // namespace

SdlWindowApp::SdlWindowApp(World& world, WindowOptions options)
    : m_World(world), m_Library(SDL_INIT_VIDEO), m_SelfPaced(options.selfPaced),
      m_ScriptedFrameTime(options.scriptedFrameTime) {
    if (!m_Library.Ready())
        return;
    SdlBackendServices::Install(world);
    if (options.scripted) {
        auto recorder = std::make_unique<RecordingUrlOpener>();
        m_Recorder = recorder.get();
        world.Provide<UrlOpener>(std::move(recorder));
    }
    m_Window.reset(SDL_CreateWindow("Quintara", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                    options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_Window) {
        Log::Error(std::string("Could not open the window: ") + SDL_GetError());
        return;
    }
    SetIcon(options.icon);
    RefreshRate();
    RefreshScreenSize();
}

// Opening a renderer takes the driver's whole start-up (most of the time before the first frame
// on a GL driver): it is left to the first frame, whose pictures decode on workers meanwhile.
bool SdlWindowApp::OpenRenderer() {
    if (m_Renderer)
        return true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    m_SdlRenderer.reset(SDL_CreateRenderer(m_Window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!m_SdlRenderer)
        m_SdlRenderer.reset(SDL_CreateRenderer(m_Window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!m_SdlRenderer) {
        Log::Error(std::string("Could not create a renderer: ") + SDL_GetError());
        m_RendererFailed = true;
        m_Closed = true;
        return false;
    }
    m_Renderer = std::make_unique<SdlRenderer>(*m_SdlRenderer);
    RefreshScreenSize();
    return true;
}

// Looks only at the environment and opens nothing. A chosen SDL video driver counts as well, as it
// may need no display server.
bool SdlWindowApp::DisplayAnnounced() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}

void SdlWindowApp::SetIcon(const std::filesystem::path& icon) {
    std::error_code error;
    if (icon.empty() || !std::filesystem::is_regular_file(icon, error))
        return;
    // Through the codec, as every other picture: PNG or JPEG only, its size checked first.
    const MappedFile bytes(icon);
    if (const SdlSurfacePtr picture = SdlPictureCodec::DecodeSurface(bytes.Bytes()))
        SDL_SetWindowIcon(m_Window.get(), picture.get());
}

int SdlWindowApp::Run() {
    if (!Ready())
        return 1;
    do
        WaitForEvents();
    while (Pump());
    return m_RendererFailed ? 1 : 0;
}

// The events stay queued for Pump.
void SdlWindowApp::WaitForEvents() const {
    if (Busy()) {
        // Something is moving or an event asked for a frame: wake for the next refresh, and take
        // the events that come before it (a fast mouse sends hundreds a second) into that frame.
        SDL_WaitEventTimeout(nullptr, m_Pacer.MillisecondsUntilDue(FramePacer::Clock::now()));
    } else {
        // A still page: sleep until the system has something for us.
        SDL_WaitEvent(nullptr);
    }
}

bool SdlWindowApp::Pump() {
    if (!Ready())
        return false;
    SDL_Event event;
    bool running = true;
    while (running && SDL_PollEvent(&event))
        m_FrameWanted = Handle(event, running) || m_FrameWanted;
    m_Closed = !running;
    if (m_Closed)
        return false;
    // A host that calls every frame at the display's pace (a browser) is paced already.
    if (Busy() && (!m_SelfPaced || FrameDue())) {
        Frame(StartFrame(), true);
        m_FrameWanted = false;
    }
    return !m_Closed; // a renderer that could not open closes the window: nothing can be shown
}

bool SdlWindowApp::StepFrame() {
    return Step(true);
}

bool SdlWindowApp::StepFrameUndrawn() {
    return Step(false);
}

bool SdlWindowApp::Step(bool drawn) {
    if (!Ready())
        return false;
    SDL_Event event;
    bool running = true;
    // As in Run: a frame with nothing to show (no event, nothing moving) is stepped but not drawn.
    // What an undrawn step had to show waits for the next drawn one.
    bool shown = !m_LastFrame || m_UndrawnChanges;
    while (running && SDL_PollEvent(&event))
        shown = Handle(event, running) || shown;
    m_Closed = !running;
    if (m_Closed)
        return false;
    shown = shown || m_World.NeedsFrame();
    m_UndrawnChanges = shown && !drawn;
    if (m_SelfPaced)
        SDL_Delay(static_cast<Uint32>(m_Pacer.MillisecondsUntilDue(FramePacer::Clock::now())));
    const float measured = StartFrame();
    Frame(m_ScriptedFrameTime > 0.0f ? m_ScriptedFrameTime : measured, shown && drawn);
    return true;
}

bool SdlWindowApp::FrameDue() const {
    return m_Pacer.UntilDue(FramePacer::Clock::now()).count() == 0;
}

// The game time of a frame starting now: the time since the previous one, capped; the first frame
// has no previous one and runs one refresh of time.
float SdlWindowApp::StartFrame() {
    const FramePacer::Clock::time_point now = FramePacer::Clock::now();
    const FramePacer::Clock::duration elapsed = m_LastFrame ? now - *m_LastFrame : m_Pacer.Interval();
    m_Pacer.Started(now);
    m_LastFrame = now;
    return std::min(std::chrono::duration<float>(elapsed).count(), MaxDeltaTime);
}

bool SdlWindowApp::SaveScreenshot(const std::filesystem::path& file) {
    if (!Ready())
        return false;
    // What was presented is gone from the back buffer; the same frame is drawn again to read it.
    if (!Draw())
        return false;
    const SdlSurfacePtr frame = m_Renderer->ReadFrame();
    return frame && SdlPictureCodec::WritePng(*frame, file);
}

std::optional<FramePixels> SdlWindowApp::CaptureFrame() {
    if (!Ready() || !Draw())
        return std::nullopt;
    const SdlSurfacePtr frame = m_Renderer->ReadFrame();
    if (!frame)
        return std::nullopt;
    return SdlRenderer::ToPixels(*frame);
}

bool SdlWindowApp::Draw() {
    m_Commands.clear();
    if (m_DrawSource)
        m_DrawSource(m_Commands);
    DecodeTexturesAhead(m_Commands);
    if (!OpenRenderer())
        return false;
    m_Renderer->Draw(m_Commands);
    return true;
}

void SdlWindowApp::Frame(float deltaTime, bool shown) {
    Input& input = Input::Current();
    input.SetTouches(m_Touches);
    m_World.Step(deltaTime);
    // Ended touches are reported for one frame; the rest stand still until they move again.
    std::erase_if(m_Touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : m_Touches)
        touch.phase = TouchPhase::Stationary;
    if (shown && Draw())
        SDL_RenderPresent(m_SdlRenderer.get());
}

bool SdlWindowApp::Handle(const SDL_Event& event, bool& running) {
    switch (event.type) {
    case SDL_QUIT:
        running = false;
        return false;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            RefreshScreenSize();
        if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
            RefreshRate();
        return event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
               event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events too; their synthetic mouse copies are ignored.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return false;
        PushPointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                    FromWindow(event.button.x, event.button.y), 0);
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return false;
        PushPointer(PointerEvent::Type::Move, FromWindow(event.motion.x, event.motion.y), 0);
        return true;
    case SDL_MOUSEWHEEL: {
        const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        PointerEvent wheel;
        wheel.type = PointerEvent::Type::Wheel;
        wheel.position = Input::mousePosition();
        wheel.wheel = {event.wheel.preciseX * direction, event.wheel.preciseY * direction};
        Input::Current().Push(wheel);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFinger(event.tfinger);
    case SDL_KEYDOWN:
        return HandleKey(event.key);
    default:
        return false;
    }
}

// Gives each finger a slot, whose index makes its small, stable pointer number, then updates its
// touch and pushes a pointer event. Motion or lifting of a finger that never went down here is
// ignored.
bool SdlWindowApp::HandleFinger(const SDL_TouchFingerEvent& finger) {
    auto slot = std::find(m_FingerSlots.begin(), m_FingerSlots.end(), finger.fingerId);
    if (slot == m_FingerSlots.end()) {
        if (finger.type != SDL_FINGERDOWN)
            return false;
        // -1 marks a free slot. With fingers on pointers 1 and 2, lifting the first lets the next
        // finger take 1 while the other stays 2; the list grows only when no slot is free.
        slot = std::find(m_FingerSlots.begin(), m_FingerSlots.end(), SDL_FingerID{-1});
        slot =
            slot == m_FingerSlots.end() ? m_FingerSlots.insert(m_FingerSlots.end(), finger.fingerId) : slot;
        *slot = finger.fingerId;
    }
    // Pointer 0 is the mouse; fingers take the next numbers, reused once lifted.
    const int pointerId = static_cast<int>(slot - m_FingerSlots.begin()) + 1;
    const Vector2 position = FromFinger(finger.x, finger.y);
    const auto touch = std::find_if(m_Touches.begin(), m_Touches.end(),
                                    [&](const Touch& existing) { return existing.fingerId == pointerId; });
    // A finger that lands and moves within one frame stays Began, or the world would never see the
    // touch start. The pointer events are pushed one by one regardless.
    const TouchPhase phase = finger.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : finger.type == SDL_FINGERUP ? TouchPhase::Ended
                                                           : TouchPhase::Moved;
    if (touch == m_Touches.end())
        m_Touches.push_back({pointerId, position, phase});
    else
        *touch = {pointerId, position,
                  touch->phase == TouchPhase::Began && phase == TouchPhase::Moved ? TouchPhase::Began
                                                                                  : phase};
    const auto type = finger.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                      : finger.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                    : PointerEvent::Type::Move;
    PushPointer(type, position, pointerId);
    // The slot is freed rather than erased, as erasing would shift the numbers of the fingers
    // still down.
    if (finger.type == SDL_FINGERUP)
        *slot = -1;
    return true;
}

// The keys the UI answers to. Held arrows, page keys and Tab repeat, as a person holding Down
// expects; a held Enter or Escape acts once, so that it cannot run through pages.
bool SdlWindowApp::HandleKey(const SDL_KeyboardEvent& key) {
    static constexpr std::pair<SDL_Keycode, Key> Keys[] = {
        {SDLK_TAB, Key::Tab},           {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
        {SDLK_SPACE, Key::Space},       {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_AC_BACK, Key::Back},      {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
        {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},   {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    };
    const auto* known = std::find_if(std::begin(Keys), std::end(Keys),
                                     [&](const auto& entry) { return entry.first == key.keysym.sym; });
    if (known == std::end(Keys))
        return false;
    KeyEvent event;
    event.key = known->second;
    event.shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    event.alt = (key.keysym.mod & KMOD_ALT) != 0;
    event.ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    if (key.repeat && (event.IsSubmit() || event.IsBack()))
        return false;
    Input::Current().PushKey(event);
    return true;
}

void SdlWindowApp::PushPointer(PointerEvent::Type type, Vector2 position, int pointerId) {
    PointerEvent pointer;
    pointer.type = type;
    pointer.position = position;
    pointer.pointerId = pointerId;
    Input::Current().Push(pointer);
}

// From window units to drawable pixels. With a window of 400 x 300 and a drawable of 800 x 600,
// the point (10, 299) becomes (21, 1). A window without size is scaled by 1 to avoid dividing by
// zero.
Vector2 SdlWindowApp::FromWindow(int x, int y) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(m_Window.get(), &windowWidth, &windowHeight);
    const float scaleX =
        windowWidth > 0 ? static_cast<float>(m_DrawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    const float scaleY =
        windowHeight > 0 ? static_cast<float>(m_DrawableHeight) / static_cast<float>(windowHeight) : 1.0f;
    // Pixel centres, y flipped so that the bottom row is y = 0.5.
    return {(static_cast<float>(x) + 0.5f) * scaleX,
            static_cast<float>(m_DrawableHeight) - (static_cast<float>(y) + 0.5f) * scaleY};
}

// SDL gives finger positions as fractions of the window, so the window's size is not needed:
// (0.25, 0.25) on 800 x 600 becomes (200, 450).
Vector2 SdlWindowApp::FromFinger(float x, float y) const {
    return {x * static_cast<float>(m_DrawableWidth), (1.0f - y) * static_cast<float>(m_DrawableHeight)};
}

// The display the window is on sets the pace; a driver that reports no rate gets 60 Hz.
void SdlWindowApp::RefreshRate() {
    SDL_DisplayMode mode{};
    const int hertz = SDL_GetWindowDisplayMode(m_Window.get(), &mode) == 0 ? mode.refresh_rate : 0;
    m_Pacer.SetInterval(FramePacer::IntervalForRefreshRate(hertz));
}

// The renderer's output is the measure once it is open; before, the window's size in pixels.
void SdlWindowApp::RefreshScreenSize() {
    if (m_SdlRenderer)
        SDL_GetRendererOutputSize(m_SdlRenderer.get(), &m_DrawableWidth, &m_DrawableHeight);
    else
        SDL_GetWindowSizeInPixels(m_Window.get(), &m_DrawableWidth, &m_DrawableHeight);
    Screen::Current().SetSize(m_DrawableWidth, m_DrawableHeight);
}

} // namespace Engine
