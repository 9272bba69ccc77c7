/*
 * Sends commands through a link built on a test harness and compares the recorded serial or USB
 * output with exact messages. Without polling a command leaves at once. While polling runs it is
 * held back, replaced or queued by its code, and sent on a later tick, so these tests move time
 * forward and answer the requests as the instrument would. Stopping the polling sends out what is
 * still held back, which keeps commands in the order they were chosen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LinkHarness.h"
#include "link/CommandEncoder.h"

namespace wavetrak::testing {
namespace {

// Four is a minimum width: nothing is cut off, so 65535 takes five digits.
TEST(PadNumber4, PadsToFourDigitsAndKeepsLongerNumbers) {
    EXPECT_EQ(PadNumber4(0), "0000");
    EXPECT_EQ(PadNumber4(41), "0041");
    EXPECT_EQ(PadNumber4(9999), "9999");
    EXPECT_EQ(PadNumber4(65535), "65535");
}

// The send function receives the link of a fresh harness, so no case sees output or totals from
// another.
struct MessageCase {
    const char* name;
    std::function<void(InstrumentLink&)> send;
    std::string expected;
};

TEST(CommandMessages, EntryPointsWriteTheExactBytes) {
    // A message is the code, a length of 4 for each value, the values, and the sum of all these
    // numbers. The key command shows it with two values: 174 + 8 + 0 + 188 = 370. The length stays
    // 4 for a five-digit value: 8 + 4 + 12345 = 12357.
    const MessageCase cases[] = {
        {"CH1 OFF", [](InstrumentLink& l) { l.SendValueCommand(1, 4); },
         Message("0004000400010009")},
        {"Run/Stop", [](InstrumentLink& l) { l.SendKeyCommand(0, 188); },
         Message("01740008000001880370")},
        {"plain 41", [](InstrumentLink& l) { l.SendPlainCommand(41); }, Message("004100000041")},
        {"request 200/9",
         [](InstrumentLink& l) {
             const std::uint16_t v = 9;
             l.SendCommandNow(std::span(&v, 1), 200);
         },
         Message("0200000400090213")},
        // A five-digit value widens its field; the checksum follows right after it.
        {"five digits", [](InstrumentLink& l) { l.SendValueCommand(12345, 8); },
         Message("00080004123451235"
                 "7")},
        {"knob kind 4 is the trigger level",
         [](InstrumentLink& l) { l.SendKnobCommand(300, KnobKind::TriggerLevel); },
         Message("0093000403000397")},
    };
    for (const MessageCase& c : cases) {
        LinkHarness h;
        c.send(h.link);
        ASSERT_EQ(h.output.serial.size(), 1u) << c.name;
        EXPECT_EQ(h.output.serial[0], c.expected) << c.name;
    }
}

TEST(CommandMessages, SendingUpdatesStatusTotalsAndStartsTheReplyTimeout) {
    LinkHarness h;
    h.link.SendValueCommand(1, 4);
    // The 16 digits are framed by two more bytes, giving 18. The plain command below has 12 digits
    // and so adds 14, for a total of 32.
    EXPECT_EQ(h.output.serial[0].size(), 18u);
    EXPECT_EQ(h.status.txStr, Message("0004000400010009") + "(18)");
    EXPECT_EQ(h.status.txTotal, "18");
    EXPECT_TRUE(h.replyTimer.IsActive());
    h.link.SendPlainCommand(41);
    EXPECT_EQ(h.link.TxTotal(), 32u);
    EXPECT_EQ(h.status.txTotal, "32");
}

TEST(CommandMessages, UnknownKnobKindSendsNothing) {
    LinkHarness h;
    // The casts make values outside the known kinds, and neither may reach the serial port.
    h.link.SendKnobCommand(10, static_cast<KnobKind>(5));
    h.link.SendKnobCommand(10, static_cast<KnobKind>(-1));
    EXPECT_TRUE(h.output.serial.empty());
}

TEST(CommandMessages, UsbCarriesMessagesOnlyWhileTheDeviceIsOpenAndSelected) {
    LinkHarness h;
    // Selecting USB sets the frame's LinkFlag at once, even though no device is open and messages
    // still take the serial port.
    h.link.SetUsbSelected(true);
    EXPECT_EQ(h.link.ReceiveFrame().LinkFlag, 1);
    h.link.SendPlainCommand(41);  // device lost: serial port
    h.link.SetUsbDeviceOpen(true);
    h.link.SendPlainCommand(41);
    // The device stays open here, so the choice alone sends the third message back to the serial
    // port.
    h.link.SetUsbSelected(false);
    h.link.SendPlainCommand(41);
    EXPECT_EQ(h.output.serial.size(), 2u);
    EXPECT_EQ(h.output.usb.size(), 1u);
}

// A reply to every polling request keeps the polling loop on its frame ticks.
void AnswerPolls(LinkHarness& h, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        h.Advance(InstrumentLink::PollIntervalMs);
        // The answer is fed only while a reply is outstanding, so ticks without a request get no
        // stray one.
        if (!h.link.ReplyReceived()) h.Feed(Message("OK"));
    }
}

TEST(CommandMessages, WhilePollingTheLatestCommandWaitsForTheSixthDeferralTick) {
    LinkHarness h;
    h.Feed(Message("OK"));
    h.link.StartPolling();
    h.link.SendValueCommand(1, 4);
    // Both commands have code 4, so only the later value, 0, may ever be sent.
    h.link.SendValueCommand(0, 4);  // replaces the first
    EXPECT_TRUE(h.output.serial.empty());
    EXPECT_TRUE(h.link.DeferredPending());
    AnswerPolls(h, 5);
    EXPECT_TRUE(h.output.serial.empty());
    AnswerPolls(h, 1);
    ASSERT_EQ(h.output.serial.size(), 1u);
    EXPECT_EQ(h.output.serial[0], Message("0004000400000008"));
    const std::size_t framesBefore = h.frames.loaded.size();
    // The command leaves on tick 6 and the deferral lasts until tick 10. The first frame after it
    // is loaded on tick 11.
    AnswerPolls(h, 4);
    EXPECT_FALSE(h.link.DeferredPending());
    EXPECT_EQ(h.frames.loaded.size(), framesBefore);  // no frames during the deferral
    AnswerPolls(h, 1);
    EXPECT_EQ(h.frames.loaded.size(), framesBefore + 1);
}

TEST(CommandMessages, CommandChosenAfterTheDeferredOneLeftIsSentLaterNotLost) {
    LinkHarness h;
    h.Feed(Message("OK"));
    h.link.StartPolling();
    h.link.SendValueCommand(1, 4);
    AnswerPolls(h, 7);  // sent on the sixth tick; deferral still counting
    h.link.SendValueCommand(1, 24);
    // This reaches tick 10, where the first deferral ends. The waiting command then starts a
    // deferral of its own and needs six more ticks, so it leaves on tick 16.
    AnswerPolls(h, 3);
    ASSERT_EQ(h.output.serial.size(), 1u);
    EXPECT_TRUE(h.link.DeferredPending());
    AnswerPolls(h, 6);
    ASSERT_EQ(h.output.serial.size(), 2u);
    EXPECT_EQ(h.output.serial[1], Message("0024000400010029"));
}

// Polling; CH1 OFF held back; STOP; CH1 ON; RUN: OFF must not follow ON.
TEST(CommandMessages, StoppingPollingSendsTheHeldBackCommandAtOnce) {
    // Two ticks stop the polling before the held-back command has left, and eight stop it after
    // that but within its deferral.
    for (const int ticksBeforeStop : {2, 8}) {
        SCOPED_TRACE(ticksBeforeStop);
        LinkHarness h;
        h.Feed(Message("OK"));
        h.link.StartPolling();
        h.link.SendValueCommand(1, 4);
        AnswerPolls(h, ticksBeforeStop);
        // After the sixth tick OFF has gone; CH2 OFF waits behind the deferral.
        if (ticksBeforeStop > 6) h.link.SendValueCommand(1, 24);
        h.link.StopPolling();
        EXPECT_FALSE(h.link.DeferredPending());
        // Polling is off, so this command goes out directly and must come after everything that
        // was held back.
        h.link.SendValueCommand(0, 4);
        h.link.StartPolling();
        const std::size_t frames = h.frames.loaded.size();
        AnswerPolls(h, 40);
        // CH1 OFF must appear exactly once in either case: sent by the stop after two ticks, or
        // already sent by the sixth tick.
        std::vector<std::string> expected{Message("0004000400010009")};
        if (ticksBeforeStop > 6) expected.push_back(Message("0024000400010029"));
        expected.push_back(Message("0004000400000008"));
        EXPECT_EQ(Commands(h), expected);
        EXPECT_GE(h.frames.loaded.size(), frames + 30);  // no deferral left over
    }
}

TEST(CommandMessages, HeldBackCommandsWithOtherCodesQueueAndTheSameCodeReplaces) {
    LinkHarness h;
    h.Feed(Message("OK"));
    h.link.StartPolling();
    h.link.SendValueCommand(1, 4);  // CH1 OFF
    h.link.SendValueCommand(3, 6);  // CH1 volts per division
    h.link.SendKnobCommand(100, KnobKind::Ch1Position);
    h.link.SendKnobCommand(120, KnobKind::Ch1Position);  // the drag goes on: replaces the position
    h.link.SendKeyCommand(0, 238);
    // Each command takes a deferral of ten ticks, so four of them need about 40, and 60 leaves
    // room to spare.
    AnswerPolls(h, 60);
    // The position keeps its place in the queue but carries the later value: 8 + 4 + 120 = 132.
    // The value 100 is never sent.
    EXPECT_EQ(Commands(h), (std::vector<std::string>{
                               Message("0004000400010009"), Message("0006000400030013"),
                               Message("0008000401200132"), Message("01740008000002380420")}));
    EXPECT_FALSE(h.link.DeferredPending());
}

}  // namespace
}  // namespace wavetrak::testing
