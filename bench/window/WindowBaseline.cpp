// The floor for the window figures: an SDL program that opens a window as quintara does (see
// BaselineWindow.h), presents one cleared frame and exits. With `--wait SECONDS` it then waits for
// events that long, as an idle app does.
#include "BaselineWindow.h"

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
    BaselineWindow shown;
    if (!shown.Open("window baseline"))
        return 1;
    SDL_SetRenderDrawColor(shown.renderer, 0, 0, 0, 255);
    SDL_RenderClear(shown.renderer);
    SDL_RenderPresent(shown.renderer);
    if (wait)
        WaitForEvents(static_cast<Uint32>(std::atof(argv[2]) * 1000.0));
    return 0;
}
