#pragma once

#include <cstdint>

namespace Engine {

// Keeps SDL initialised for its lifetime. Headless runs ask for no subsystem at all: the software
// renderer needs no display. SDL_image starts its decoders itself on first use, and fonts hold
// their own TtfSession, since both may outlive the app as world services.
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
};

} // namespace Engine
