// A preloaded library (LD_PRELOAD) that times frames from outside a program: every frame of
// quintara's renderer, and of the baseline, begins with SDL_RenderClear, so the time between two
// clears is one whole frame (world step, layout, drawing). At exit it writes each frame's time in
// microseconds, one a line, to the file named by QUINTARA_FRAME_TIMES.
#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <vector>

namespace {

class FrameClock {
public:
    FrameClock() { m_Frames.reserve(1 << 16); }
    void Tick() {
        const auto now = std::chrono::steady_clock::now();
        if (m_Started)
            m_Frames.push_back(std::chrono::duration<double, std::micro>(now - m_Last).count());
        m_Last = now;
        m_Started = true;
    }
    ~FrameClock() {
        const char* path = std::getenv("QUINTARA_FRAME_TIMES");
        std::FILE* file = path ? std::fopen(path, "w") : nullptr;
        if (!file)
            return;
        for (const double frame : m_Frames)
            std::fprintf(file, "%.1f\n", frame);
        std::fclose(file);
    }

private:
    std::chrono::steady_clock::time_point m_Last;
    bool m_Started = false;
    std::vector<double> m_Frames;
};

FrameClock frameClock;

} // namespace

extern "C" int SDL_RenderClear(SDL_Renderer* renderer) {
    using Clear = int (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Clear>(dlsym(RTLD_NEXT, "SDL_RenderClear"));
    frameClock.Tick();
    return real(renderer);
}
