#include "platform/web/BrowserFrameLoop.h"

#include <SDL.h>
#include <cstdlib>
#include <emscripten.h>

namespace Engine {

namespace {

// For the page's own wake-ups (the browser's back), which come from outside SDL.
// clang-format off
EM_JS(void, quintara_expose_wake, (), {
    Module.quintaraWake = () => _emscripten_resume_main_loop();
});
// clang-format on

} // namespace

BrowserFrameLoop::BrowserFrameLoop(Step step) : m_Step(std::move(step)) {
    SDL_AddEventWatch(&BrowserFrameLoop::OnEvent, this);
    quintara_expose_wake();
}

BrowserFrameLoop::~BrowserFrameLoop() {
    SDL_DelEventWatch(&BrowserFrameLoop::OnEvent, this);
}

void BrowserFrameLoop::Run() {
    // Frame rate 0: the browser's animation frames. The call unwinds to the browser and never returns.
    emscripten_set_main_loop_arg(&BrowserFrameLoop::Frame, this, 0, true);
    std::abort();
}

void BrowserFrameLoop::Frame(void* loop) {
    auto& self = *static_cast<BrowserFrameLoop*>(loop);
    if (self.m_Stopped)
        return;
    self.m_Paused = false; // the page itself may have resumed the loop (Module.quintaraWake)
    if (!self.m_Step() && !self.m_Stopped) {
        self.m_Paused = true;
        emscripten_pause_main_loop();
    }
}

void BrowserFrameLoop::Wake() {
    if (!m_Paused || m_Stopped)
        return;
    m_Paused = false;
    emscripten_resume_main_loop();
}

void BrowserFrameLoop::Stop() {
    m_Stopped = true;
    emscripten_cancel_main_loop();
}

// Called by SDL as each event is queued, from the browser's own event handlers.
int BrowserFrameLoop::OnEvent(void* loop, SDL_Event* /*event*/) {
    static_cast<BrowserFrameLoop*>(loop)->Wake();
    return 1;
}

} // namespace Engine
