#pragma once

namespace Engine {

// The size of the drawable area in pixels, set by the window backend (or the headless size).
class Screen {
public:
    static Screen& Current();
    static int width() { return Current().m_Width; }
    static int height() { return Current().m_Height; }

    void SetSize(int width, int height) {
        m_Width = width;
        m_Height = height;
    }

private:
    int m_Width = 1080;
    int m_Height = 1920;
};

} // namespace Engine
