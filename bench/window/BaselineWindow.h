#pragma once
// The window and renderer every window floor opens, as quintara opens its own: 450 x 800,
// resizable, high-DPI aware, the first renderer SDL offers with vertical sync (the software one
// when there is none) and linear scaling.
#include <SDL.h>
#include <cstdio>

struct BaselineWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    // False, with a line on standard error, when no window or renderer opens.
    bool Open(const char* program) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return Failed(program);
        window = SDL_CreateWindow("Quintara", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
        if (window && !renderer)
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        return renderer || Failed(program);
    }

    BaselineWindow() = default;
    BaselineWindow(const BaselineWindow&) = delete;
    BaselineWindow& operator=(const BaselineWindow&) = delete;
    ~BaselineWindow() {
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }

private:
    static bool Failed(const char* program) {
        std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
        return false;
    }
};
