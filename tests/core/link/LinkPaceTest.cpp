// How the link paces the transports: what they read when, and the USB capture's steps.
#include <gtest/gtest.h>

#include <optional>

#include "LinkHarness.h"

namespace wavetrak::testing {
namespace {

const std::string SettingsReply = ValueReply(3, {1});

// Bytes that waited on a transport broke the silence the time-out measures: they are
// read and handled, and only a silence after them ends in "Receive time out.".
TEST(ReplyTimeout, BytesWaitingAreReadInsteadOfATimeout) {
    LinkHarness h;
    h.link.SendValueCommand(1, 4);
    h.input.waiting = {SettingsReply};
    h.Advance(InstrumentLink::ReplyTimeoutMs);
    EXPECT_TRUE(h.messages.errors.empty());
    EXPECT_TRUE(h.link.ReplyReceived());
    EXPECT_EQ(h.link.ReceiveFrame().Ch1Off, 1);

    // Half a reply waited: its chunk starts the time-out again, the rest never comes.
    h.link.SendValueCommand(0, 4);
    h.input.waiting = {SettingsReply.substr(0, 6)};
    h.Advance(InstrumentLink::ReplyTimeoutMs);
    EXPECT_TRUE(h.messages.errors.empty());
    h.Advance(InstrumentLink::ReplyTimeoutMs);
    EXPECT_EQ(h.messages.errors, std::vector<std::string>{"Receive time out."});
}

// While polling runs the transports hold arriving bytes for the link's ticks, and a
// request's reply is watched for while its time-out runs.
TEST(LinkPace, TransportsAreReadAtTheTicksWhilePolling) {
    LinkHarness h;
    h.link.SendValueCommand(1, 4);
    EXPECT_TRUE(h.input.replyExpected);
    h.Feed(SettingsReply);
    EXPECT_FALSE(h.input.replyExpected);
    ASSERT_TRUE(h.link.StartPolling());
    EXPECT_TRUE(h.input.atLinkPace);
    // A tick reads what waited before it passes the frame on.
    h.input.waiting = {ValueReply(3, {0})};
    h.Advance(InstrumentLink::PollIntervalMs);
    EXPECT_TRUE(h.input.waiting.empty());
    ASSERT_FALSE(h.frames.loaded.empty());
    EXPECT_EQ(h.frames.loaded.front().Ch1Off, 0);
    h.link.StopPolling();
    EXPECT_FALSE(h.input.atLinkPace);
}

class UsbCapture : public ::testing::Test {
  protected:
    UsbCapture() {
        h.link.SetUsbDeviceOpen(true);
        h.link.SetUsbSelected(true);
    }
    // Runs the clock until the capture's outcome arrives.
    void RunCapture() {
        for (int step = 0; step < 3000 && !outcome; ++step) h.Advance(1);
    }
    LinkHarness h;
    std::optional<UsbPictureStatus> outcome;
    InstrumentLink::PictureDone done = [this](UsbPictureStatus status) { outcome = status; };
};

// A reply still on its way would be read as the picture's first bytes: the request waits
// for it with the poll still reading, then the poll stops for the transfer and starts
// again before the outcome is told.
TEST_F(UsbCapture, WaitsForTheReplyInFlightThenTakesTheDeviceFromThePoll) {
    // A run stopped while its request's reply is on its way.
    h.link.SendValueCommand(1, 4);
    h.Feed(SettingsReply);
    ASSERT_TRUE(h.link.StartPolling());
    for (int tick = 0; tick < 10 && !h.link.AwaitingReply(); ++tick) {
        h.Advance(InstrumentLink::PollIntervalMs);
    }
    h.link.StopPolling();
    ASSERT_TRUE(h.link.AwaitingReply());
    const std::size_t sent = h.output.usb.size();
    h.link.CapturePicture(done);
    EXPECT_TRUE(h.link.CaptureWaiting());
    h.Advance(100);
    EXPECT_EQ(h.output.usb.size(), sent);
    EXPECT_TRUE(h.input.usbPolling);

    h.Feed(SettingsReply);
    h.Advance(InstrumentLink::ReplyCheckMs);
    ASSERT_EQ(h.output.usb.size(), sent + 1);
    EXPECT_EQ(h.output.usb.back(), Message("016600040000"
                                           "0170"));
    EXPECT_FALSE(h.input.usbPolling);
    EXPECT_FALSE(outcome);

    h.usb.reads = {"\x02" + std::string(PictureBytes, 'p') + "\x03"};
    RunCapture();
    EXPECT_EQ(outcome, UsbPictureStatus::Received);
    EXPECT_EQ(h.pictureFile.written.size(), 1u);
    EXPECT_FALSE(h.link.CaptureWaiting());
    EXPECT_EQ(h.input.calls.back(), "poll start");
    EXPECT_TRUE(h.messages.errors.empty());
}

// Nothing in flight: the request leaves at once; an instrument that never answers ends
// the capture as failed, and the poll runs again.
TEST_F(UsbCapture, ASilentInstrumentFailsTheCapture) {
    h.link.CapturePicture(done);
    EXPECT_EQ(h.output.usb.size(), 1u);
    EXPECT_FALSE(h.input.usbPolling);
    RunCapture();
    EXPECT_EQ(outcome, UsbPictureStatus::Failed);
    EXPECT_TRUE(h.input.usbPolling);
    EXPECT_FALSE(h.link.CaptureWaiting());
    EXPECT_FALSE(h.pictureTimer.IsActive());
    EXPECT_EQ(h.messages.errors, std::vector<std::string>{"Receive time out."});
}

}  // namespace
}  // namespace wavetrak::testing
