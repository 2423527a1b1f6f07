#pragma once

#include <functional>

union SDL_Event;

namespace Engine {

// The page's frame loop: the browser calls one step per animation frame (emscripten's main loop
// on requestAnimationFrame). A step that reports it wants no further frame pauses the loop, so a
// still page asks the browser for nothing, as the window sleeps in its event wait; any input or
// window event SDL receives, or Wake, starts it again.
class BrowserFrameLoop {
public:
    // One frame; true while another one is wanted.
    using Step = std::function<bool()>;

    explicit BrowserFrameLoop(Step step);
    ~BrowserFrameLoop();
    BrowserFrameLoop(const BrowserFrameLoop&) = delete;
    BrowserFrameLoop& operator=(const BrowserFrameLoop&) = delete;

    // Hands the loop to the browser and never returns: the caller's locals stay alive, as the
    // page runs on from the browser's frames.
    [[noreturn]] void Run();
    // Asks for a frame again after a pause.
    void Wake();
    // Ends the loop for good (a script has ended).
    void Stop();

private:
    static void Frame(void* loop);
    static int OnEvent(void* loop, SDL_Event* event);

    Step m_Step;
    bool m_Paused = false;
    bool m_Stopped = false;
};

} // namespace Engine
