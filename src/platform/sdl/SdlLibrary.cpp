#include "platform/sdl/SdlLibrary.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace Engine {

SdlLibrary::SdlLibrary(std::uint32_t subsystems) {
    if (SDL_Init(subsystems) != 0)
        return;
    m_TtfReady = TTF_Init() == 0;
    if (!m_TtfReady)
        Log::Error(std::string("Could not start the font library: ") + TTF_GetError());
    constexpr int formats = IMG_INIT_PNG | IMG_INIT_JPG;
    m_ImageReady = (IMG_Init(formats) & formats) == formats;
    if (!m_ImageReady)
        Log::Error(std::string("Could not start the picture library: ") + IMG_GetError());
    m_Ready = true;
}

SdlLibrary::~SdlLibrary() {
    if (m_ImageReady)
        IMG_Quit();
    if (m_TtfReady)
        TTF_Quit();
    if (m_Ready)
        SDL_Quit();
}

} // namespace Engine
