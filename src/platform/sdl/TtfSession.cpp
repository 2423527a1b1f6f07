/*
 * Pairs each successful TTF_Init with one TTF_Quit; a failed start is logged and skips the quit.
 */
#include "platform/sdl/TtfSession.h"

#include "platform/core/Log.h"

#include <SDL_ttf.h>
#include <string>

namespace Engine {

TtfSession::TtfSession() : m_Ready(TTF_Init() == 0) {
    if (!m_Ready)
        Log::Error(std::string("Could not start the font library: ") + TTF_GetError());
}

TtfSession::~TtfSession() {
    if (m_Ready)
        TTF_Quit();
}

} // namespace Engine
