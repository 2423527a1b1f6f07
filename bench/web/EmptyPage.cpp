// The floor of the page's figures: an empty SDL2 page, built with the same toolchain and the same
// cross-built SDL2 as the app, that opens a renderer as the app's window does and copies one
// full-screen texture each frame. Its first frame and its frame cost are what any SDL2 page pays.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <memory>
#include <vector>

namespace {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

struct EmptyPage {
    std::unique_ptr<SDL_Window, SdlDeleter> window;
    std::unique_ptr<SDL_Renderer, SdlDeleter> renderer;
    std::unique_ptr<SDL_Texture, SdlDeleter> texture;
    bool presented = false;
};

// A texture the size of the canvas in device pixels, with a soft gradient so that it is a real copy.
std::unique_ptr<SDL_Texture, SdlDeleter> FullScreenTexture(SDL_Renderer* renderer, int width, int height) {
    std::unique_ptr<SDL_Texture, SdlDeleter> texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height));
    std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                0xff000000u | static_cast<Uint32>(200 + 55 * y / height) << 16 |
                static_cast<Uint32>(180 + 40 * x / width) << 8 | 0x90u;
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    return texture;
}

void Step(void* argument) {
    EmptyPage& page = *static_cast<EmptyPage*>(argument);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_RenderCopy(page.renderer.get(), page.texture.get(), nullptr, nullptr);
    SDL_RenderPresent(page.renderer.get());
    if (!page.presented) {
        page.presented = true;
        emscripten_run_script("performance.mark('quintara-first-frame')");
    }
}

} // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    // The page lives as long as its tab: the browser's loop owns it from here on.
    auto page = std::make_unique<EmptyPage>();
    // A window the size of the viewport, drawn at the device pixel ratio, as the app's.
    page->window.reset(SDL_CreateWindow("empty", 0, 0, static_cast<int>(cssWidth),
                                        static_cast<int>(cssHeight), SDL_WINDOW_ALLOW_HIGHDPI));
    page->renderer.reset(SDL_CreateRenderer(page->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!page->renderer)
        page->renderer.reset(SDL_CreateRenderer(page->window.get(), -1, SDL_RENDERER_SOFTWARE));
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(page->renderer.get(), &width, &height);
    page->texture = FullScreenTexture(page->renderer.get(), width, height);
    emscripten_set_main_loop_arg(Step, page.release(), 0, 1);
    return 0;
}
