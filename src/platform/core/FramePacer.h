#pragma once

#include <chrono>

namespace Engine {

// When the next frame may start, at the display's refresh rate. Drivers cannot be trusted to pace
// presents: SDL's offscreen driver and some compositors report vsync and return at once, and the
// frames they queue then cost the CPU far more than the display could ever show. Frames keep a
// fixed cadence (each slot one interval after the previous slot, not after a late wake-up), so a
// genuinely vsynced present lands on every refresh instead of drifting into a skipped one; after a
// wake-up later than a quarter of a frame the cadence restarts from the late frame.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The interval of a display refreshing `hertz` times a second; 60 Hz when the rate is unknown.
    static Clock::duration IntervalForRefreshRate(int hertz);

    explicit FramePacer(Clock::duration interval = IntervalForRefreshRate(0)) : m_Interval(interval) {}

    void SetInterval(Clock::duration interval) { m_Interval = interval; }
    Clock::duration Interval() const { return m_Interval; }

    // Time left before the next frame may start: zero when it may start now (and always before the
    // first frame).
    Clock::duration UntilDue(Clock::time_point now) const;
    // The same in whole milliseconds, rounded up, for waits that take milliseconds.
    int MillisecondsUntilDue(Clock::time_point now) const;
    // A frame starts at `now`.
    void Started(Clock::time_point now);

private:
    Clock::duration m_Interval;
    bool m_Started = false;
    Clock::time_point m_NextSlot{};
};

} // namespace Engine
