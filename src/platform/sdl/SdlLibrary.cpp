/*
 * Pairs a successful SDL_Init with one SDL_Quit; a failed start quits nothing.
 */
#include "platform/sdl/SdlLibrary.h"

#include <SDL.h>

namespace Engine {

SdlLibrary::SdlLibrary(std::uint32_t subsystems) : m_Ready(SDL_Init(subsystems) == 0) {}

SdlLibrary::~SdlLibrary() {
    if (m_Ready)
        SDL_Quit();
}

} // namespace Engine
