/*
 * Runs the whole link on the manual clock and plays the instrument by feeding it replies, then
 * judges polling and the reply time-out by what was sent, passed on and shown. The Polling tests
 * set a time base, let some ticks be answered, then fall silent or send a command in mid-run; the
 * ReplyTimeout tests work the same timer mostly with no run going. Time moves in whole ticks
 * through Run, or by the millisecond where a silence is measured. The recorders keep their entries
 * for the whole test, so counts are noted first and compared later.
 */
#include <gtest/gtest.h>

#include "LinkHarness.h"

namespace wavetrak::testing {
namespace {

constexpr long Tick = InstrumentLink::PollIntervalMs;

// Polling with an instrument that answers every request after `replyAfter` idle ticks,
// or never when replyAfter is 0.
class Polling : public ::testing::Test {
  protected:
    // The reply with code 31 comes before the start because the time base it carries decides
    // whether the cycle asks for the traces.
    void StartPolling(int timeBase) {
        h.Feed(ValueReply(31, {timeBase}));
        h.link.StartPolling();
    }
    // An answer is fed after the tick, so polling sees it on the next one. With replyAfter 4, a
    // request sent on tick n is answered after tick n + 4, which makes four idle ticks. pending_
    // and waited_ outlive the call, so Run(1, 1) in a loop behaves like one longer Run.
    void Run(int ticks, int replyAfter) {
        for (int i = 0; i < ticks; ++i) {
            h.Advance(Tick);
            if (h.link.ReplyReceived() || replyAfter == 0) {
                pending_ = false;
                continue;
            }
            // The tick that sent the request is not a wait.
            if (!pending_) {
                pending_ = true;
                waited_ = 0;
            } else if (++waited_ >= replyAfter) {
                h.Feed(Message("OK"));
                pending_ = false;
            }
        }
    }
    int Requests(std::uint16_t value) const {
        const std::string request = EncodeRequest(value);
        int n = 0;
        for (const std::string& sent : h.output.serial) n += sent == request ? 1 : 0;
        return n;
    }
    static std::string EncodeRequest(std::uint16_t value) {
        // The last field is the sum of the three before it: for value 9, 200 + 4 + 9 = 213, which
        // is 204 + 9.
        return Message("02000004" + Field4(value) + Field4(204 + value));
    }

    LinkHarness h;
    // True from the tick on which Run first sees an unanswered request until it feeds the OK or
    // finds the reply already there.
    bool pending_ = false;
    int waited_ = 0;
};

TEST_F(Polling, RequestsSettingsAndTracesInTheFourTickCycle) {
    StartPolling(10);
    // One idle tick after each of the two requests stretches the cycle from four ticks to six, so
    // 40 ticks hold six full cycles and the bounds leave room.
    Run(40, 1);
    EXPECT_GT(Requests(9), 3);
    EXPECT_GT(Requests(3), 3);
    EXPECT_FALSE(h.frames.loaded.empty());
}

TEST_F(Polling, EachTickOfTheCyclePassesTheFrameAndAsksForItsPart) {
    for (const int timeBase : {5, 6, 23, 24}) {
        SCOPED_TRACE(timeBase);
        // Each time base gets a new link, since a shared one would carry over the phase of the
        // cycle.
        LinkHarness fresh;
        fresh.Feed(ValueReply(31, {timeBase}));
        fresh.link.StartPolling();
        std::string ticks;
        for (int tick = 0; tick < 8; ++tick) {
            const std::size_t frames = fresh.frames.loaded.size();
            const std::size_t sent = fresh.output.serial.size();
            fresh.Advance(Tick);
            ticks += fresh.frames.loaded.size() > frames ? "F" : "-";
            if (fresh.output.serial.size() > sent) {
                // STX is at index 0, the code at 1 to 4, the count at 5 to 8 and the value at 9 to
                // 12, so index 12 is the value's last digit. The OK follows at once, which keeps
                // idle ticks out of the eight.
                ticks += fresh.output.serial.back().substr(12, 1);  // the requested value
                fresh.Feed(Message("OK"));
            }
            ticks += ' ';
        }
        const bool traces = timeBase > 5 && timeBase < 24;
        EXPECT_EQ(ticks, traces ? "F F9 F F3 F F9 F F3 " : "F F9 F F F F9 F F ");
    }
}

TEST_F(Polling, FastTimeBaseRequestsOnlyTheSettings) {
    StartPolling(2);
    Run(40, 1);
    EXPECT_GT(Requests(9), 3);
    EXPECT_EQ(Requests(3), 0);
}

TEST_F(Polling, FrameRateComesFromTheWaitBeforeThePhaseZeroTick) {
    StartPolling(10);
    // Tick 1 is phase zero, tick 2 sends 9, ticks 3 to 6 wait, 7 is a frame, 8 sends 3, 9 to 12
    // wait. Tick 13 is phase zero again, the first to follow a wait, and writes the rate.
    Run(13, 4);
    EXPECT_EQ(h.status.frameRate, "FrameRate = 5");
    Run(24, 8);
    EXPECT_EQ(h.status.frameRate, "FrameRate = 2");  // 2.5 rounds to even
    // Only the settings are waited for: the phase-zero tick follows no wait.
    h.Feed(ValueReply(31, {2}));
    // The panel keeps its last text, so it is emptied here; still empty after the run means that
    // no rate was written.
    h.status.frameRate.clear();
    Run(24, 3);
    EXPECT_EQ(h.status.frameRate, "");
}

TEST_F(Polling, SilentInstrumentCostsFiveIntervalsThenStallsWithOneMessage) {
    StartPolling(10);
    // With one idle tick per request, ticks 2 and 5 send requests and tick 8 sends the next. The
    // silence therefore begins just as a request has left, with its whole time-out still to run.
    Run(8, 1);
    const std::size_t framesAtSilence = h.frames.loaded.size();
    long silence = 0;
    while (h.messages.errors.empty() && silence < 10000) {
        h.Advance(1);
        ++silence;
    }
    ASSERT_EQ(h.messages.errors, std::vector<std::string>{"Receive time out."});
    // Five expiries of 500 ms, each followed by at most two ticks to the next request.
    EXPECT_GE(silence, 5 * InstrumentLink::ReplyTimeoutMs);
    EXPECT_LE(silence, 5 * (InstrumentLink::ReplyTimeoutMs + 2 * Tick));
    EXPECT_GE(h.frames.loaded.size(), framesAtSilence + 4);  // unchanged frames go on
    EXPECT_TRUE(h.link.ReceiveTimedOut());
    const std::size_t framesAtTimeout = h.frames.loaded.size();
    // After the message the run is stalled, not ended: twenty more seconds bring neither a frame
    // nor a second message.
    h.Advance(20000);
    EXPECT_EQ(h.frames.loaded.size(), framesAtTimeout);
    EXPECT_EQ(h.messages.errors.size(), 1u);
}

// An instrument switched off and on again: while it is silent the settings are asked for
// about twice a second, with no further message; its first answer ends the stall.
TEST_F(Polling, AStalledRunAsksAgainQuietlyAndGoesOnWhenTheInstrumentAnswers) {
    StartPolling(10);
    Run(8, 1);
    while (h.messages.errors.empty() && h.now < 20000) h.Advance(1);
    ASSERT_TRUE(h.link.ReceiveTimedOut());
    const std::size_t sent = h.output.serial.size();
    h.Advance(15000);
    // Twice a second makes 30 requests in 15 seconds, and 31 allows for where the window begins;
    // the lower bound accepts roughly one a second.
    EXPECT_GE(h.output.serial.size(), sent + 14);
    EXPECT_LE(h.output.serial.size(), sent + 31);
    EXPECT_EQ(h.LastSent(), EncodeRequest(9));
    EXPECT_EQ(h.messages.errors.size(), 1u);

    h.Feed(Message("OK"));
    const std::size_t frames = h.frames.loaded.size();
    Run(40, 1);
    EXPECT_GE(h.frames.loaded.size(), frames + 10);
    EXPECT_FALSE(h.link.ReceiveTimedOut());
}

TEST_F(Polling, LongStallSaturatesTheExpiryCount) {
    StartPolling(10);
    Run(8, 1);
    h.Advance(600000);  // about 300 expiries
    EXPECT_EQ(h.messages.errors.size(), 1u);
    // The count stops at its upper limit instead of wrapping to zero, however long the silence
    // lasts.
    EXPECT_EQ(h.link.TimeoutCount(), 255);
    h.Feed("noise");  // a byte ends the stall but completes no reply
    h.Advance(600000);
    EXPECT_EQ(h.messages.errors.size(), 2u);  // the silence is reported once more
    h.Feed(Message("OK"));
    EXPECT_EQ(h.link.TimeoutCount(), 0);
}

TEST_F(Polling, AutoSetLeavesOnTheSixthTickAndPausesForTheLongTimeout) {
    StartPolling(10);
    Run(8, 1);
    h.link.AutoSet();
    EXPECT_EQ(h.replyTimer.Interval(), InstrumentLink::ReplyTimeoutMs);  // not sent yet
    const std::string autoSet = Message("01740008000001900372");
    int ticks = 0;
    while (h.LastSent() != autoSet && ticks < 20) {
        // Single ticks let the loop stop on the very tick that sends the message, before Run would
        // answer it.
        Run(1, 1);
        ++ticks;
    }
    ASSERT_EQ(h.LastSent(), autoSet);
    EXPECT_LE(ticks, 8);
    EXPECT_TRUE(h.link.LongWaitPending());
    EXPECT_EQ(h.replyTimer.Interval(), InstrumentLink::LongReplyTimeoutMs);
    h.Feed(Message("OK"));  // the instrument acknowledges; the time-out stops
    // The acknowledgement brings the short interval back but does not end the pause:
    // LongWaitPending stays true until a time-out expires, and no frame passes until then.
    const std::size_t frames = h.frames.loaded.size();
    long paused = 0;
    while (h.link.LongWaitPending() && paused < 20000) {
        h.Advance(1);
        ++paused;
    }
    // 30 idle ticks start the time-out; the reply has ended the long one.
    EXPECT_GE(paused, 30 * Tick + InstrumentLink::ReplyTimeoutMs - 2 * Tick);
    EXPECT_LE(paused, 30 * Tick + InstrumentLink::ReplyTimeoutMs + 2 * Tick);
    EXPECT_EQ(h.frames.loaded.size(), frames);
    EXPECT_EQ(h.replyTimer.Interval(), InstrumentLink::ReplyTimeoutMs);
    int ticksToFrame = 0;
    while (h.frames.loaded.size() == frames && ticksToFrame < 20) {
        Run(1, 1);
        ++ticksToFrame;
    }
    // The expiry falls on a polling tick, which makes the first of the last four deferral
    // ticks; three more follow, then a frame.
    EXPECT_EQ(ticksToFrame, 4);
    EXPECT_TRUE(h.messages.errors.empty());
}

TEST_F(Polling, UnansweredAutoSetPausesPollingForTheLongTimeout) {
    StartPolling(10);
    Run(8, 1);
    h.link.AutoSet();
    // The loop ends on the tick that sends the Auto Set, which Run counts as no wait, so the
    // message stays unanswered from here on.
    for (int tick = 0; tick < 20 && !h.link.LongWaitPending(); ++tick) Run(1, 1);
    ASSERT_TRUE(h.link.LongWaitPending());
    long paused = 0;
    while (h.link.LongWaitPending() && paused < 20000) {
        h.Advance(1);
        ++paused;
    }
    // The time-out started within the last tick run, so up to one tick of it may already be gone
    // when the count begins. Its expiry ends the pause without a message, unlike an Auto Set sent
    // with polling stopped.
    EXPECT_GE(paused, InstrumentLink::LongReplyTimeoutMs - Tick);
    EXPECT_LE(paused, InstrumentLink::LongReplyTimeoutMs);
    EXPECT_EQ(h.replyTimer.Interval(), InstrumentLink::ReplyTimeoutMs);
    EXPECT_TRUE(h.messages.errors.empty());
}

TEST_F(Polling, SetupAfterAutoSetWithPollingStoppedStillTimesOut) {
    StartPolling(10);
    Run(8, 1);
    h.link.AutoSet();
    for (int tick = 0; tick < 20 && !h.link.LongWaitPending(); ++tick) Run(1, 1);
    ASSERT_TRUE(h.link.LongWaitPending());
    h.Feed(Message("OK"));
    h.link.StopPolling();
    // The pause is still pending when the run stops. It must not swallow the time-out of the
    // setup's first request, or the sequence would wait for ever.
    h.link.StartSetupPara(0);  // the instrument has gone silent
    h.Advance(InstrumentLink::LongReplyTimeoutMs + InstrumentLink::ReplyTimeoutMs);
    EXPECT_EQ(h.messages.errors, std::vector<std::string>{"Receive time out."});
    EXPECT_TRUE(h.link.SetupIdle());
    EXPECT_EQ(h.replyTimer.Interval(), InstrumentLink::ReplyTimeoutMs);
}

TEST_F(Polling, OnlyTheAutoSetMessageItselfPausesPolling) {
    h.link.AutoSet();  // polling stopped: it leaves at once
    h.Feed(Message("OK"));
    StartPolling(10);
    Run(8, 1);
    // An ordinary command is held back by the run just as an Auto Set is, so this checks that
    // being deferred does not by itself bring on the long wait, even after an earlier Auto Set.
    h.link.SendValueCommand(1, 4);
    for (int tick = 0; tick < 20 && h.link.DeferredPending(); ++tick) {
        Run(1, 1);
        EXPECT_FALSE(h.link.LongWaitPending());
    }
    const std::size_t frames = h.frames.loaded.size();
    Run(8, 1);
    EXPECT_GT(h.frames.loaded.size(), frames);
}

// The long time-out serves the Auto Set's own reply; a silence after it is reported as
// quickly as any other, with polling stopped or running.
TEST(ReplyTimeout, AutoSetsLongWaitEndsWithItsReply) {
    for (const bool polling : {false, true}) {
        SCOPED_TRACE(polling);
        LinkHarness h;
        h.link.AutoSet();
        EXPECT_EQ(h.replyTimer.Interval(), InstrumentLink::LongReplyTimeoutMs);
        h.Feed(Message("OK"));
        EXPECT_EQ(h.replyTimer.Interval(), InstrumentLink::ReplyTimeoutMs);
        if (polling) {
            h.Feed(ValueReply(31, {10}));
            h.link.StartPolling();
        } else {
            h.link.SendValueCommand(1, 4);
        }
        long silence = 0;
        while (h.messages.errors.empty() && silence < 60000) {
            h.Advance(1);
            ++silence;
        }
        EXPECT_EQ(h.messages.errors, std::vector<std::string>{"Receive time out."});
        // A run reports only its fifth expiry, each up to two ticks after the one before, and its
        // first request leaves on the second tick, hence the last 2 * Tick. With polling stopped
        // the first expiry is reported.
        const long limit = polling ? 5 * (InstrumentLink::ReplyTimeoutMs + 2 * Tick) + 2 * Tick
                                   : InstrumentLink::ReplyTimeoutMs;
        EXPECT_LE(silence, limit);
    }
}

TEST(ReplyTimeout, AutoSetWithoutAReplyTimesOutOnceThenTheShortIntervalIsBack) {
    LinkHarness h;
    h.link.AutoSet();
    // One millisecond short of the long interval nothing may be shown; the next one brings the
    // message and the short interval together.
    h.Advance(InstrumentLink::LongReplyTimeoutMs - 1);
    EXPECT_TRUE(h.messages.errors.empty());
    h.Advance(1);
    EXPECT_EQ(h.messages.errors, std::vector<std::string>{"Receive time out."});
    EXPECT_EQ(h.replyTimer.Interval(), InstrumentLink::ReplyTimeoutMs);
}

TEST(ReplyTimeout, FirstSilenceShowsTheMessageAndLaterOnesWaitForAByte) {
    LinkHarness h;
    h.link.SendValueCommand(1, 4);
    h.Advance(InstrumentLink::ReplyTimeoutMs - 1);
    EXPECT_TRUE(h.messages.errors.empty());
    h.Advance(1);
    EXPECT_EQ(h.messages.errors, std::vector<std::string>{"Receive time out."});
    h.link.SendValueCommand(0, 4);
    // Still silent since the first message, so this command's time-out passes unreported. The
    // single byte fed below is enough to make the next silence count as new.
    h.Advance(5000);
    EXPECT_EQ(h.messages.errors.size(), 1u);
    h.Feed("x");
    h.link.SendValueCommand(1, 4);
    h.Advance(InstrumentLink::ReplyTimeoutMs);
    EXPECT_EQ(h.messages.errors.size(), 2u);
}

TEST(ReplyTimeout, StartingARunningTimeoutKeepsItsCount) {
    LinkHarness h;
    h.link.SendValueCommand(1, 4);
    h.Advance(300);
    // The second command does not restart the time-out: 300 + 200 reaches the 500 ms of the first,
    // while a restart would put the expiry at 800.
    h.link.SendValueCommand(0, 4);
    h.Advance(200);
    EXPECT_EQ(h.messages.errors.size(), 1u);
}

TEST(ReplyTimeout, ReleasesAWaitingCaptureAfterTheMessage) {
    LinkHarness h;
    // Set by hand, as the window would do when a capture starts; the time-out has to undo it.
    h.capture.captureDisabled = true;
    h.link.CapturePicture();
    EXPECT_TRUE(h.link.CaptureWaiting());
    h.Advance(InstrumentLink::ReplyTimeoutMs);
    EXPECT_EQ(h.messages.errors.size(), 1u);
    EXPECT_FALSE(h.capture.captureDisabled);
    EXPECT_EQ(h.controls.enabled, std::vector<bool>{true});
    EXPECT_FALSE(h.link.CaptureWaiting());
    // A later time-out has no capture to release.
    h.Feed(ValueReply(3, {1}));
    // The reply fed above broke the silence, so this time-out shows its message again, while the
    // counts of released captures and enabled controls stay at one.
    h.link.SendValueCommand(1, 4);
    h.Advance(InstrumentLink::ReplyTimeoutMs);
    EXPECT_EQ(h.messages.errors.size(), 2u);
    EXPECT_EQ(h.capture.capturesEnabled, 1);
    EXPECT_EQ(h.controls.enabled, std::vector<bool>{true});
}

}  // namespace
}  // namespace wavetrak::testing
