#include "platform/core/FramePacer.h"

namespace Engine {

FramePacer::Clock::duration FramePacer::IntervalForRefreshRate(int hertz) {
    constexpr int UnknownRateHertz = 60;
    const int rate = hertz > 0 ? hertz : UnknownRateHertz;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(1'000'000'000 / rate));
}

FramePacer::Clock::duration FramePacer::UntilDue(Clock::time_point now) const {
    if (!m_Started || now >= m_NextSlot)
        return Clock::duration::zero();
    return m_NextSlot - now;
}

int FramePacer::MillisecondsUntilDue(Clock::time_point now) const {
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(UntilDue(now)).count());
}

void FramePacer::Started(Clock::time_point now) {
    // A wake-up a little late keeps the cadence; one later than that would squeeze the next frame
    // against this one, so the cadence restarts from now.
    const bool onCadence = m_Started && now < m_NextSlot + m_Interval / 4;
    m_NextSlot = (onCadence ? m_NextSlot : now) + m_Interval;
    m_Started = true;
}

} // namespace Engine
