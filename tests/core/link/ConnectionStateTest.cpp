#include <gtest/gtest.h>

#include "LinkHarness.h"

namespace wavetrak::testing {
namespace {

constexpr long PollTick = InstrumentLink::PollIntervalMs;
constexpr char LostDevice[] = "/dev/ttyUSB0";

// A running link whose instrument answers every request at once.
struct Running : LinkHarness {
    Running() {
        link.SerialPortOpened();
        Feed(ValueReply(31, {10}));
        link.StartPolling();
        Answer(12);
    }
    void Answer(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            Advance(PollTick);
            if (!link.ReplyReceived()) Feed(Message("OK"));
        }
    }
};

TEST(ConnectionState, ALostPortEndsTheRunOnceAndRefusesCommandsUntilItIsBack) {
    Running h;
    ASSERT_EQ(h.status.linkState, "connected");
    ASSERT_NE(h.status.frameRate, "FrameRate = ");
    h.link.SendValueCommand(1, 4);  // held back by the run

    h.link.SerialPortLost(LostDevice);
    h.link.SerialPortLost(LostDevice);  // the port reports its failure more than once
    EXPECT_EQ(h.messages.errors,
              std::vector<std::string>{"The connection to /dev/ttyUSB0 was lost."});
    EXPECT_FALSE(h.link.IsPolling());
    EXPECT_EQ(h.controls.runsEnded, 1);
    EXPECT_EQ(h.status.frameRate, "FrameRate = ");
    EXPECT_EQ(h.status.linkState, "disconnected");

    // Nothing is written while the port is gone, however long it stays away.
    const std::size_t written = h.output.serial.size();
    h.Advance(10'000);
    EXPECT_EQ(h.messages.errors.size(), 1u);
    h.link.SendValueCommand(0, 4);
    EXPECT_FALSE(h.link.StartPolling());
    EXPECT_FALSE(h.link.StartSetupPara(0));
    EXPECT_EQ(h.output.serial.size(), written);
    EXPECT_EQ(h.messages.errors,
              (std::vector<std::string>{
                  "The connection to /dev/ttyUSB0 was lost.", "No connection to the instrument.",
                  "No connection to the instrument.", "No connection to the instrument."}));
    EXPECT_FALSE(h.replyTimer.IsActive());

    h.link.SerialPortOpened();
    EXPECT_EQ(h.messages.information,
              std::vector<std::string>{"The connection to /dev/ttyUSB0 is back."});
    EXPECT_EQ(h.status.linkState, "connected");
    h.link.SendValueCommand(0, 4);
    EXPECT_EQ(h.LastSent(), Message("0004000400000008"));  // the held-back OFF was dropped
}

TEST(ConnectionState, ALostPortEndsASetupSequenceWithoutPassingItsFrameOn) {
    LinkHarness h;
    h.link.SerialPortOpened();
    ASSERT_TRUE(h.link.StartSetupPara(2));
    h.Feed(ValueReply(171, {0}));
    const std::size_t written = h.output.serial.size();
    h.link.SerialPortLost(LostDevice);
    EXPECT_TRUE(h.link.SetupIdle());
    EXPECT_EQ(h.controls.setupFinished, 1);
    EXPECT_TRUE(h.frames.loaded.empty());
    EXPECT_EQ(h.output.serial.size(), written);
    EXPECT_EQ(h.messages.errors.size(), 1u);  // the loss alone, no refusal per request
}

TEST(ConnectionState, ARunWithoutRepliesClearsTheFrameRateUntilFramesComeAgain) {
    Running h;
    for (int i = 0; i < 200 && h.messages.errors.empty(); ++i) h.Advance(PollTick);
    ASSERT_EQ(h.messages.errors, std::vector<std::string>{"Receive time out."});
    EXPECT_EQ(h.status.frameRate, "FrameRate = ");
    EXPECT_EQ(h.status.linkState, "no reply");
    h.Feed(Message("OK"));
    EXPECT_EQ(h.status.linkState, "connected");
    h.link.StopPolling();
    EXPECT_EQ(h.status.frameRate, "FrameRate = ");
}

TEST(ConnectionState, TheStateFieldFollowsTheChosenLink) {
    LinkHarness h;
    h.link.SerialPortClosed();
    EXPECT_EQ(h.status.linkState, "disconnected");
    h.link.SetUsbDeviceOpen(true);
    h.link.SetUsbSelected(true);
    EXPECT_EQ(h.status.linkState, "USB");
    h.link.UsbDeviceLost();
    EXPECT_EQ(h.status.linkState, "disconnected");
}

// After STOP the commands held back leave one at a time, the first only once the poll's
// request is answered, each later one once the one before is; the user's later choice of
// a setting that still waits moves it to the end.
TEST(ConnectionState, HeldCommandsLeaveOneAtATimeAfterStop) {
    Running h;
    // Stop on the tick that asked for data, so a request is in flight.
    for (int i = 0; i < 8 && h.link.ReplyReceived(); ++i) h.Advance(PollTick);
    ASSERT_FALSE(h.link.ReplyReceived());
    h.link.SendValueCommand(1, 4);  // CH1 OFF
    h.link.SendValueCommand(3, 6);  // CH1 volts per division
    h.link.SendValueCommand(0, 4);  // CH1 ON again: moves behind the other
    h.link.StopPolling();
    h.link.SendValueCommand(1, 24);  // chosen after STOP: queues behind them
    EXPECT_TRUE(Commands(h).empty());

    h.Feed(Message("OK"));  // the poll's reply
    EXPECT_EQ(Commands(h), std::vector<std::string>{Message("0006000400030013")});
    h.Feed(ValueReply(5, {3}));
    EXPECT_EQ(Commands(h).size(), 2u);
    // No reply: the time-out gives the command up and the next one goes.
    h.Advance(InstrumentLink::ReplyTimeoutMs);
    EXPECT_EQ(Commands(h),
              (std::vector<std::string>{Message("0006000400030013"), Message("0004000400000008"),
                                        Message("0024000400010029")}));
    EXPECT_FALSE(h.link.DeferredPending());
}

TEST(ConnectionState, SetupWaitsForTheRunToStopAndForTheReplyInFlight) {
    Running h;
    EXPECT_FALSE(h.link.StartSetupPara(1));
    for (int i = 0; i < 8 && h.link.ReplyReceived(); ++i) h.Advance(PollTick);
    ASSERT_FALSE(h.link.ReplyReceived());
    h.link.StopPolling();
    const std::size_t written = h.output.serial.size();
    ASSERT_TRUE(h.link.StartSetupPara(1));
    EXPECT_EQ(h.output.serial.size(), written);
    h.Feed(Message("OK"));
    ASSERT_EQ(h.output.serial.size(), written + 1);
    EXPECT_EQ(h.LastSent().substr(1, 4), "0171");
}

TEST(ConnectionState, AnExitThatDidNotHappenLeavesNoQuitBehind) {
    LinkHarness h;
    h.link.Quit();
    h.link.CancelQuit();
    ASSERT_TRUE(h.link.StartSetupPara(0));
    EXPECT_EQ(h.output.serial.size(), 1u);  // waits for the reply, not all nine at once
}

}  // namespace
}  // namespace wavetrak::testing
