/*
 * Steps a Poller by hand, without the link, to check which request each frame tick asks for and
 * what the waits say about the frame rate and the time-out. The caller decides the kind of tick:
 * NextFrameTick moves the four-phase cycle on, IdleTick counts a wait.
 */
#include <gtest/gtest.h>

#include "LinkHarness.h"
#include "link/Poller.h"

namespace wavetrak::testing {
namespace {

struct Clocked {
    long now = 0;
    ManualTimer pollTimer{now};
    Poller poller{pollTimer};
};

// Time bases 6 and 23 are the ends of the range that asks for 3 in the last phase; 5 and 24 lie
// just outside it.
TEST(Poller, FrameTicksAskForTheSettingsAndTheTracesInTurn) {
    for (const int timeBase : {5, 6, 23, 24}) {
        SCOPED_TRACE(timeBase);
        Clocked c;
        EXPECT_EQ(c.pollTimer.Interval(), Poller::PollIntervalMs);
        std::string requests;
        for (int tick = 0; tick < 8; ++tick) {
            const auto frame = c.poller.NextFrameTick(static_cast<std::uint8_t>(timeBase));
            requests += frame.request ? std::to_string(*frame.request) : "-";
        }
        EXPECT_EQ(requests, timeBase > 5 && timeBase < 24 ? "-9-3-9-3" : "-9---9--");
    }
}

TEST(Poller, TheWaitBeforeAPhaseZeroTickGivesTheFrameRate) {
    struct Case {
        int idleTicks;
        std::optional<std::string> frameRate;
    };
    // The figures fit 20 divided by the idle ticks: 20 / 4 = 5 and 20 / 8 = 2.5, shown as 2.
    // Without a wait there is no rate.
    for (const Case& c : {Case{4, "FrameRate = 5"}, Case{8, "FrameRate = 2"}, Case{0, {}}}) {
        SCOPED_TRACE(c.idleTicks);
        Clocked p;
        for (int i = 0; i < 3; ++i) p.poller.NextFrameTick(10);  // to phase 3
        p.poller.NextFrameTick(10);                              // back to 0
        for (int i = 0; i < c.idleTicks; ++i) p.poller.IdleTick();
        EXPECT_EQ(p.poller.NextFrameTick(10).frameRate, c.frameRate);
        EXPECT_EQ(p.poller.IdleTicks(), 0u);
    }
}

TEST(Poller, ThirtyIdleTicksCallForTheTimeout) {
    Clocked c;
    int due = 0;
    // 75 is 30 + 30 + 15: a due time-out takes the count back to zero, so it falls due twice and
    // 15 remain.
    for (int tick = 0; tick < 75; ++tick) {
        c.poller.IdleTick();
        due += c.poller.IdleTimeoutDue() ? 1 : 0;
    }
    EXPECT_EQ(due, 2);
    EXPECT_EQ(c.poller.IdleTicks(), 15u);
}

TEST(Poller, StartsAndStopsTimer4) {
    Clocked c;
    EXPECT_FALSE(c.poller.IsActive());
    c.poller.Start();
    c.now += Poller::PollIntervalMs;
    EXPECT_TRUE(c.pollTimer.Expires());
    c.poller.Stop();
    EXPECT_FALSE(c.poller.IsActive());
}

}  // namespace
}  // namespace wavetrak::testing
