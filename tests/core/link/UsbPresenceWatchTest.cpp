/*
 * Runs a presence watch over a scripted USB connection and checks which bytes it hands on, when it
 * reports the device lost or back, and which messages it shows. The connection and the client
 * write to one shared event string, so a test can compare the order of opening, closing and
 * notifying across both sides. Polling is driven by hand: one UsbPollTick call is one pass.
 */
#include <gtest/gtest.h>

#include <deque>

#include "LinkHarness.h"
#include "link/UsbPresenceWatch.h"

namespace wavetrak::testing {
namespace {

struct FakeConnection : UsbConnection {
    bool present = true;
    bool open = false;
    std::string queued;
    std::string read;
    std::vector<std::uint32_t> readSizes;
    std::string* events = nullptr;
    bool OpenDevice() override {
        if (!present) return false;
        open = true;
        *events += "open ";
        return true;
    }
    void CloseDevice() override {
        open = false;
        *events += "close ";
    }
    // The count is set even when the call fails, so a caller has to go by the result: false means
    // the device is gone or closed.
    bool QueueStatus(std::uint32_t& count) override {
        count = static_cast<std::uint32_t>(queued.size());
        return present && open;
    }
    std::span<const std::uint8_t> ReadQueued(std::uint32_t count) override {
        readSizes.push_back(count);
        // Kept in a member because the returned span points into it; the next ReadQueued call
        // overwrites those bytes.
        read = queued.substr(0, count);
        queued.erase(0, count);
        return {reinterpret_cast<const std::uint8_t*>(read.data()), read.size()};
    }
};

struct Watched : UsbPresenceClient {
    std::string events;
    std::string received;
    FakeConnection usb;
    RecordingMessages messages;
    UsbPresenceWatch watch{usb, messages, *this};
    // Must be set before the first open or close, which write through this pointer.
    Watched() { usb.events = &events; }
    void UsbDataReceived(std::span<const std::uint8_t> bytes) override {
        received.append(bytes.begin(), bytes.end());
    }
    void UsbDeviceLost() override { events += "lost(" + Shown() + ") "; }
    void UsbDeviceBack() override { events += "back(" + Shown() + ") "; }
    // Records how many messages were out when a callback ran: 0 in lost means its error was not
    // shown yet, 1 in back means just that earlier error was.
    std::string Shown() const {
        return std::to_string(messages.errors.size() + messages.information.size());
    }
};

TEST(UsbPresenceWatch, HandsOnWhatIsQueuedReadingNoMore) {
    Watched w;
    ASSERT_TRUE(w.watch.OpenAtStart());
    w.watch.UsbPollTick();
    EXPECT_TRUE(w.usb.readSizes.empty());
    w.usb.queued = "\x02OK\x03";
    w.watch.UsbPollTick();
    EXPECT_EQ(w.received, "\x02OK\x03");
    EXPECT_EQ(w.usb.readSizes, std::vector<std::uint32_t>{4});
    // With 40000 bytes waiting the last request is still ReadSize, so a backlog does not widen a
    // read.
    w.usb.queued = std::string(40000, 'x');
    w.watch.UsbPollTick();
    EXPECT_EQ(w.usb.readSizes.back(), UsbPresenceWatch::ReadSize);
}

TEST(UsbPresenceWatch, LostOnceThenBackWhenTheDeviceAnswersAgain) {
    Watched w;
    ASSERT_TRUE(w.watch.OpenAtStart());
    w.usb.present = false;
    // Three passes without the device give one close, one lost call and one error; the second and
    // third add nothing.
    w.watch.UsbPollTick();
    w.watch.UsbPollTick();
    w.watch.UsbPollTick();
    EXPECT_FALSE(w.watch.UsbDeviceOpen());
    EXPECT_EQ(w.messages.errors, std::vector<std::string>{"USB device is disable."});
    w.usb.present = true;
    w.watch.UsbPollTick();
    EXPECT_TRUE(w.watch.UsbDeviceOpen());
    EXPECT_EQ(w.messages.information, std::vector<std::string>{"USB device is enabled."});
    // The client hears of each change before its message is shown.
    EXPECT_EQ(w.events, "open close lost(0) open back(1) ");
}

TEST(UsbPresenceWatch, ADeviceMissingAtStartIsOpenedByTheFirstPassThatFindsIt) {
    Watched w;
    w.usb.present = false;
    EXPECT_FALSE(w.watch.OpenAtStart());
    EXPECT_TRUE(w.messages.errors.empty());
    w.usb.present = true;
    w.watch.UsbPollTick();
    EXPECT_TRUE(w.watch.UsbDeviceOpen());
    EXPECT_EQ(w.messages.information, std::vector<std::string>{"USB device is enabled."});
}

}  // namespace
}  // namespace wavetrak::testing
