#pragma once

#include <cstdint>

namespace Engine {

// Keeps SDL, SDL_ttf and SDL_image initialised for its lifetime. Headless runs ask for no
// subsystem at all: the software renderer and the font and picture code need no display.
class SdlLibrary {
public:
    explicit SdlLibrary(std::uint32_t subsystems = 0);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // False when SDL could not start the asked subsystems (no display for video, say).
    bool Ready() const { return m_Ready; }

private:
    bool m_Ready = false;
    bool m_TtfReady = false;
    bool m_ImageReady = false;
};

} // namespace Engine
