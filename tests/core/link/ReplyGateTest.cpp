/*
 * Drives ReplyGate by hand through requests, replies and expiries and checks what Expire answers.
 * Its argument says whether polling is on: without polling the first silence is declared a
 * time-out, with polling the fifth in a row. A declared time-out holds until ChunkArrived clears
 * it, while ReplyArrived resets the count. Expire is mostly called directly; only the auto-set
 * test moves the clock.
 */
#include <gtest/gtest.h>

#include "LinkHarness.h"
#include "link/ReplyGate.h"

namespace wavetrak::testing {
namespace {

using Expiry = ReplyGate::Expiry;

// Members are built in declaration order, so now must come before replyTimer, and replyTimer
// before gate. Advancing now is what makes the timer due.
struct Gate {
    long now = 0;
    ManualTimer replyTimer{now};
    ReplyGate gate{replyTimer};
};

// Silence after a request: each expiry before the limit releases the waiter, the one at
// the limit declares a time-out, and later ones are ignored until a byte arrives.
TEST(ReplyGate, ExpiriesReleaseUntilTheLimitThenDeclareOnce) {
    for (const bool polling : {false, true}) {
        SCOPED_TRACE(polling);
        Gate g;
        std::vector<Expiry> seen;
        for (int i = 0; i < 7; ++i) {
            g.gate.ExpectReply();
            // An expiry leaves the timer stopped, so each round has to start it again.
            g.gate.StartTimeout();
            seen.push_back(g.gate.Expire(polling));
            EXPECT_FALSE(g.replyTimer.IsActive());
        }
        const std::vector<Expiry> expected =
            polling ? std::vector<Expiry>{Expiry::Released, Expiry::Released, Expiry::Released,
                                          Expiry::Released, Expiry::Declared, Expiry::Ignored,
                                          Expiry::Ignored}
                    : std::vector<Expiry>{Expiry::Declared, Expiry::Ignored, Expiry::Ignored,
                                          Expiry::Ignored,  Expiry::Ignored, Expiry::Ignored,
                                          Expiry::Ignored};
        EXPECT_EQ(seen, expected);
        EXPECT_TRUE(g.gate.ReceiveTimedOut());
        EXPECT_FALSE(g.gate.ReplyReceived());
        // A chunk ends the declared state but not the count. With polling the count is already
        // past five, so the next expiry releases instead of declaring.
        g.gate.ChunkArrived();
        EXPECT_FALSE(g.gate.ReceiveTimedOut());
        // The expiries counted while it was declared still count.
        EXPECT_EQ(g.gate.Expire(polling), polling ? Expiry::Released : Expiry::Declared);
    }
}

TEST(ReplyGate, AReplyReleasesAndResetsTheCount) {
    Gate g;
    g.gate.ExpectReply();
    EXPECT_EQ(g.gate.Expire(true), Expiry::Released);
    EXPECT_EQ(g.gate.TimeoutCount(), 1);
    g.gate.ExpectReply();
    g.gate.ReplyArrived();
    EXPECT_TRUE(g.gate.ReplyReceived());
    EXPECT_EQ(g.gate.TimeoutCount(), 0);
}

TEST(ReplyGate, TheAutoSetWaitServesOneReplyOrOneExpiry) {
    Gate g;
    g.gate.AwaitAutoSet(true);
    EXPECT_EQ(g.replyTimer.Interval(), ReplyGate::LongReplyTimeoutMs);
    EXPECT_TRUE(g.gate.LongWaitPending());
    g.gate.ReplyArrived();
    EXPECT_EQ(g.replyTimer.Interval(), ReplyGate::ReplyTimeoutMs);
    EXPECT_TRUE(g.gate.LongWaitPending());  // polling pauses until the next expiry
    EXPECT_EQ(g.gate.Expire(true), Expiry::LongWaitEnded);
    EXPECT_FALSE(g.gate.LongWaitPending());
    EXPECT_EQ(g.gate.TimeoutCount(), 0);

    // The long interval applies here as well; only the pause is left out. The expiry then declares
    // a time-out and brings the short interval back.
    g.gate.AwaitAutoSet(false);  // polling stopped: nothing pauses
    EXPECT_FALSE(g.gate.LongWaitPending());
    g.gate.StartTimeout();
    g.now += ReplyGate::LongReplyTimeoutMs - 1;
    EXPECT_FALSE(g.replyTimer.Expires());
    g.now += 1;
    ASSERT_TRUE(g.replyTimer.Expires());
    EXPECT_EQ(g.gate.Expire(false), Expiry::Declared);
    EXPECT_EQ(g.replyTimer.Interval(), ReplyGate::ReplyTimeoutMs);
}

TEST(ReplyGate, TheCountSaturatesInALongStall) {
    Gate g;
    for (int i = 0; i < 400; ++i) g.gate.Expire(true);
    // A count that wrapped like a byte would read 400 - 256 = 144.
    EXPECT_EQ(g.gate.TimeoutCount(), 255);
}

TEST(ReplyGate, AnEndedTransferReleasesWithoutALaterTimeout) {
    Gate g;
    g.gate.ExpectReply();
    g.gate.StartTimeout();
    g.gate.EndTransfer();
    EXPECT_TRUE(g.gate.ReplyReceived());
    // With polling off this expiry would be declared at once, had the transfer not ended.
    EXPECT_EQ(g.gate.Expire(false), Expiry::Ignored);
}

}  // namespace
}  // namespace wavetrak::testing
