// The floor for the window figures: an SDL program that opens a window as quintara does (see
// BaselineWindow.h), presents one cleared frame and exits. With `--wait SECONDS` it then waits for
// events that long, as an idle app does. With `--animate SECONDS` it draws one full-window texture
// every frame instead, at quintara's pace (FramePacer), and says "animating" once the first frame
// is up, so that a measurement can leave the start-up out.
#include "BaselineWindow.h"
#include "platform/core/FramePacer.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Waits in the event queue until the time is up or the window is closed.
void WaitForEvents(Uint32 milliseconds) {
    const Uint32 end = SDL_GetTicks() + milliseconds;
    for (Uint32 now = SDL_GetTicks(); now < end; now = SDL_GetTicks()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(end - now)) && event.type == SDL_QUIT)
            return;
    }
}

// A texture the size of the window's pixels, with a gradient so that it is not a flat fill.
SDL_Texture* FullWindowTexture(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = 0xFF000000u | static_cast<Uint32>(x * 255 / width) << 16 |
                                                  static_cast<Uint32>(y * 255 / height) << 8;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture)
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
    return texture;
}

// Frames spaced by the display's refresh as quintara's window spaces them, each one full-window
// texture copy, until the time is up or the window is closed.
void Animate(BaselineWindow& shown, double seconds) {
    SDL_Texture* texture = FullWindowTexture(shown.renderer);
    SDL_DisplayMode mode{};
    const int hertz = SDL_GetWindowDisplayMode(shown.window, &mode) == 0 ? mode.refresh_rate : 0;
    Engine::FramePacer pacer(Engine::FramePacer::IntervalForRefreshRate(hertz));
    const auto end =
        Engine::FramePacer::Clock::now() + std::chrono::duration_cast<Engine::FramePacer::Clock::duration>(
                                               std::chrono::duration<double>(seconds));
    bool announced = false;
    for (auto now = Engine::FramePacer::Clock::now(); now < end; now = Engine::FramePacer::Clock::now()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, pacer.MillisecondsUntilDue(now)) && event.type == SDL_QUIT)
            break;
        if (pacer.UntilDue(Engine::FramePacer::Clock::now()).count() > 0)
            continue;
        pacer.Started(Engine::FramePacer::Clock::now());
        SDL_RenderCopy(shown.renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(shown.renderer);
        if (!announced) {
            std::puts("animating");
            std::fflush(stdout);
            announced = true;
        }
    }
    if (texture)
        SDL_DestroyTexture(texture);
}

} // namespace

int main(int argc, char** argv) {
    const bool wait = argc == 3 && std::strcmp(argv[1], "--wait") == 0;
    const bool animate = argc == 3 && std::strcmp(argv[1], "--animate") == 0;
    if (argc != 1 && !wait && !animate) {
        std::fprintf(stderr, "usage: %s [--wait SECONDS | --animate SECONDS]\n", argv[0]);
        return 2;
    }
    BaselineWindow shown;
    if (!shown.Open("window baseline"))
        return 1;
    if (animate) {
        Animate(shown, std::atof(argv[2]));
        return 0;
    }
    SDL_SetRenderDrawColor(shown.renderer, 0, 0, 0, 255);
    SDL_RenderClear(shown.renderer);
    SDL_RenderPresent(shown.renderer);
    if (wait)
        WaitForEvents(static_cast<Uint32>(std::atof(argv[2]) * 1000.0));
    return 0;
}
