// A second floor for the window's figures: the libraries quintara stands on started as it starts
// them, and what it draws drawn once in each way it draws, with nothing of the app itself. It
// opens the window as the baseline does (BaselineWindow.h), starts curl (and with it the TLS
// stack), asks for the system bus as the location service does (GIO), starts SDL_image and
// SDL_ttf, then draws one frame, as quintara's first, of a picture from the content folder:
// scaled, tinted and through triangles, with untextured triangles and a line of text in each
// weight over it.
// What quintara holds above this program is its own.
//
// usage: window_stack_floor PICTURE REGULAR_FONT BOLD_FONT
#include "BaselineWindow.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <curl/curl.h>
#include <gio/gio.h>

namespace {

void AskForTheSystemBus() {
    GError* error = nullptr;
    if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, &error))
        g_object_unref(bus);
    else
        g_error_free(error);
}

SDL_Texture* TextTexture(SDL_Renderer* renderer, const char* file) {
    TTF_Font* font = TTF_OpenFont(file, 32);
    if (!font)
        return nullptr;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Estresse e ansiedade", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    return texture;
}

void DrawFrame(SDL_Renderer* renderer, SDL_Texture* picture, SDL_Texture* const (&texts)[2]) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureColorMod(picture, 220, 200, 255);
    SDL_SetTextureAlphaMod(picture, 200);
    const SDL_Rect scaled{0, 0, 450, 800};
    SDL_RenderCopy(renderer, picture, nullptr, &scaled);
    const SDL_Vertex triangle[3] = {{{20, 420}, {255, 255, 255, 255}, {0, 0}},
                                    {{420, 420}, {255, 255, 255, 128}, {1, 0}},
                                    {{200, 760}, {255, 0, 255, 255}, {0.5f, 1}}};
    SDL_RenderGeometry(renderer, picture, triangle, 3, nullptr, 0);
    SDL_RenderGeometry(renderer, nullptr, triangle, 3, nullptr, 0);
    for (int weight = 0; weight < 2; ++weight) {
        const SDL_Rect line{20, 40 + 60 * weight, 320, 44};
        SDL_RenderCopy(renderer, texts[weight], nullptr, &line);
    }
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE REGULAR_FONT BOLD_FONT\n", argv[0]);
        return 2;
    }
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* transfers = curl_multi_init();
    AskForTheSystemBus();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    BaselineWindow shown;
    if (!shown.Open("window stack floor") || TTF_Init() != 0)
        return 1;
    SDL_Texture* picture = IMG_LoadTexture(shown.renderer, argv[1]);
    SDL_Texture* const texts[2] = {TextTexture(shown.renderer, argv[2]),
                                   TextTexture(shown.renderer, argv[3])};
    if (!picture || !texts[0] || !texts[1]) {
        std::fprintf(stderr, "window stack floor: cannot load %s, %s or %s\n", argv[1], argv[2], argv[3]);
        return 1;
    }
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    DrawFrame(shown.renderer, picture, texts);
    TTF_Quit();
    IMG_Quit();
    curl_multi_cleanup(transfers);
    curl_global_cleanup();
    return 0;
}
