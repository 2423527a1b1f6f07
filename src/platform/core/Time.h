#pragma once

#include "platform/core/Ambient.h"
#include "platform/core/FrameClock.h"

namespace Engine {

// Static facade over the running engine's clock; all zero when no engine runs.
class Time {
public:
    static float deltaTime() { return Clock() ? Clock()->DeltaTime() : 0.0f; }
    static double time() { return Clock() ? Clock()->Time() : 0.0; }
    static std::int64_t frameCount() { return Clock() ? Clock()->FrameCount() : 0; }

private:
    static const FrameClock* Clock() { return Ambient<FrameClock>::Get(); }
};

} // namespace Engine
