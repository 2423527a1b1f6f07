#pragma once

#include <cstdint>

namespace Engine {

// Game time as the frame loop advances it: deltaTime is the game time of the current frame.
class FrameClock {
public:
    void Advance(float deltaTime) {
        m_DeltaTime = deltaTime;
        m_Time += deltaTime;
        ++m_FrameCount;
    }
    float DeltaTime() const { return m_DeltaTime; }
    double Time() const { return m_Time; }
    std::int64_t FrameCount() const { return m_FrameCount; }

private:
    float m_DeltaTime = 0.0f;
    double m_Time = 0.0;
    std::int64_t m_FrameCount = 0;
};

} // namespace Engine
