/*
 * Gives each SDL or SDL_ttf object a single owner: one stateless deleter overloads its call by
 * pointer type, so every handle alias gets the matching destroy function at compile time.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <memory>

namespace Engine {

// SDL objects owned through unique pointers that call their destroy functions.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    // Destroying a renderer also frees its textures, so texture handles must be released before
    // their renderer.
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

using SdlWindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TtfFontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;
using SdlStreamPtr = std::unique_ptr<SDL_RWops, SdlDeleter>;

} // namespace Engine
