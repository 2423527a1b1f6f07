// The floor for the window figures: an SDL program that opens a window as quintara does (450 x 800,
// resizable, high-DPI aware, the same renderer choice and scale hint), presents one cleared frame
// and exits. With `--wait SECONDS` it then waits for events that long, as an idle app does.
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

} // namespace

int main(int argc, char** argv) {
    const bool wait = argc == 3 && std::strcmp(argv[1], "--wait") == 0;
    if (argc != 1 && !wait) {
        std::fprintf(stderr, "usage: %s [--wait SECONDS]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window baseline: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Quintara", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450,
                                          800, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "window baseline: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (wait)
        WaitForEvents(static_cast<Uint32>(std::atof(argv[2]) * 1000.0));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
