#pragma once

namespace Engine {

// Keeps SDL_ttf started while it lives. SDL_ttf counts its starts, so every owner of fonts holds
// one and its fonts are closed before the library may go.
class TtfSession {
public:
    TtfSession();
    ~TtfSession();
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;

    bool Ready() const { return m_Ready; }

private:
    bool m_Ready = false;
};

} // namespace Engine
