/*
 * Checks when a FramePacer says the next frame is due. UntilDue tells how long to wait from a
 * given moment, and Started records when a frame began, which settles the next due time. The
 * moments are made up by the tests, so nothing sleeps and the speed of the machine does not
 * matter.
 */
#include "platform/core/FramePacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Engine::FramePacer;

namespace {

const FramePacer::Clock::time_point Origin{};

FramePacer::Clock::time_point At(std::chrono::microseconds since) {
    return Origin + since;
}

TEST(FramePacerTest, RefreshRatesGiveTheirIntervalAndUnknownRatesSixtyHertz) {
    // The interval is cut to whole nanoseconds: 1,000,000,000 / 60 = 16,666,666.67 loses its
    // fraction. Zero and negative rates give no usable interval and count as 60.
    EXPECT_EQ(FramePacer::IntervalForRefreshRate(60), 16'666'666ns);
    EXPECT_EQ(FramePacer::IntervalForRefreshRate(144), 6'944'444ns);
    EXPECT_EQ(FramePacer::IntervalForRefreshRate(0), 16'666'666ns);
    EXPECT_EQ(FramePacer::IntervalForRefreshRate(-5), 16'666'666ns);
}

TEST(FramePacerTest, TheFirstFrameIsDueAtOnceAndTheNextOneIntervalLater) {
    FramePacer pacer(10ms);
    EXPECT_EQ(pacer.UntilDue(At(0us)), 0ns);
    pacer.Started(At(0us));
    EXPECT_EQ(pacer.UntilDue(At(0us)), 10ms);
    EXPECT_EQ(pacer.UntilDue(At(4'500us)), 5'500us);
    EXPECT_EQ(pacer.MillisecondsUntilDue(At(4'500us)), 6); // rounded up: never wakes early
    EXPECT_EQ(pacer.UntilDue(At(10ms)), 0ns);
    // 15 ms past the due time the wait is still zero, never negative.
    EXPECT_EQ(pacer.UntilDue(At(25ms)), 0ns);
}

// Each row: when the second frame starts, and when the third is then due.
struct LateStart {
    std::chrono::microseconds secondStart;
    std::chrono::microseconds thirdDue;
};

class FramePacerCadenceTest : public testing::TestWithParam<LateStart> {};

TEST_P(FramePacerCadenceTest, ALittleLatenessKeepsTheCadenceAndMoreRestartsIt) {
    FramePacer pacer(10ms);
    pacer.Started(At(0us));
    pacer.Started(At(GetParam().secondStart));
    // thirdDue counts from Origin but UntilDue from the moment passed in, hence the subtraction: a
    // start at 11 ms leaves 20 - 11 = 9 ms.
    EXPECT_EQ(pacer.UntilDue(At(GetParam().secondStart)), GetParam().thirdDue - GetParam().secondStart);
}

INSTANTIATE_TEST_SUITE_P(Starts, FramePacerCadenceTest,
                         testing::Values(LateStart{10ms, 20ms},         // on time
                                         LateStart{11ms, 20ms},         // woke 1 ms late: slot kept
                                         LateStart{12'400us, 20ms},     // within a quarter frame
                                         LateStart{12'500us, 22'500us}, // a quarter late: restarted
                                         LateStart{300ms, 310ms}));     // after a stall

TEST(FramePacerTest, FramesThatTakeLessThanTheIntervalRunOneAnIntervalAndNoMore) {
    FramePacer pacer(10ms);
    auto now = At(0us);
    auto previous = now;
    auto closest = std::chrono::microseconds::max();
    int frames = 0;
    // Simulates a loop that waits out UntilDue, starts a frame and works 3 ms, which leaves 7 ms
    // to wait. Frames start at 0, 10, ... 990 ms, 100 in the second.
    for (now += pacer.UntilDue(now); now < At(1'000'000us); now += pacer.UntilDue(now)) {
        // The first frame has no predecessor; its gap of zero would spoil the minimum.
        if (frames > 0)
            closest =
                std::min(closest, std::chrono::duration_cast<std::chrono::microseconds>(now - previous));
        pacer.Started(now);
        previous = now;
        ++frames;
        now += 3ms; // the frame's own work
    }
    EXPECT_EQ(frames, 100);
    EXPECT_EQ(closest, 10ms);
}

} // namespace
