#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "FakeD2xxBackend.h"
#include "KernelFtdiBackend.h"
#include "RecordingMessages.h"
#include "TestPty.h"
#include "UsbPoll.h"

namespace wavetrak {
namespace {

struct RecordingClient : UsbPollClient {
    std::string received;
    int lost = 0;
    int back = 0;
    std::string events;
    void UsbDataReceived(std::span<const std::uint8_t> bytes) override {
        received.append(bytes.begin(), bytes.end());
    }
    void UsbDeviceLost() override {
        ++lost;
        events += "lost ";
    }
    void UsbDeviceBack() override {
        ++back;
        events += "back ";
    }
};

// Message boxes are modal: the poll goes on running while one is shown.
struct ModalMessages : RecordingMessages {
    std::function<void()> whileShown;
    void ShowError(std::string_view text) override {
        RecordingMessages::ShowError(text);
        if (whileShown) std::exchange(whileShown, nullptr)();
    }
    void ShowInformation(std::string_view text) override {
        RecordingMessages::ShowInformation(text);
        if (whileShown) std::exchange(whileShown, nullptr)();
    }
};

struct PollFixture : testing::Test {
    FakeD2xxBackend::State device;
    RecordingMessages messages;
    RecordingClient client;
    D2XXUnit unit{std::make_unique<FakeD2xxBackend>(device), messages};
    UsbPoll poll{unit, messages, client};
};

TEST_F(PollFixture, HandsOnQueuedBytesWhileRunning) {
    ASSERT_TRUE(poll.OpenAtStart());
    device.incoming = {'\x02', 'O', 'K', '\x03'};
    RunEventsFor(50);
    EXPECT_TRUE(client.received.empty());  // stopped: nothing is read
    poll.Start();
    EXPECT_TRUE(WaitFor([&] { return client.received == "\x02OK\x03"; }));
}

// The library's read waits until it has as many bytes as asked for: the poll asks only
// for what the queue holds, so it never waits on the event loop's time.
TEST_F(PollFixture, ReadsOnlyWhatTheQueueHolds) {
    ASSERT_TRUE(poll.OpenAtStart());
    device.incoming = {'\x02', 'O', 'K', '\x03'};
    poll.Start();
    ASSERT_TRUE(WaitFor([&] { return client.received == "\x02OK\x03"; }));
    EXPECT_EQ(device.readSizes, std::vector<std::size_t>{4});
}

TEST_F(PollFixture, NoticesTheDeviceGoingOnceAndReopensItWhenBack) {
    ASSERT_TRUE(poll.OpenAtStart());
    poll.Start();
    device.present = false;
    ASSERT_TRUE(WaitFor([&] { return client.lost == 1; }));
    EXPECT_FALSE(poll.UsbDeviceOpen());
    RunEventsFor(1200);
    EXPECT_EQ(client.lost, 1);
    EXPECT_EQ(messages.errors, std::vector<std::string>{"USB device is disable."});
    // Retries are spaced out: an absent device is not hammered.
    EXPECT_LE(device.openAttempts, 1 + 1200 / UsbPoll::ClosedRetryMs + 2);

    device.present = true;
    device.calls.clear();
    ASSERT_TRUE(WaitFor([&] { return client.back == 1; }));
    EXPECT_TRUE(poll.UsbDeviceOpen());
    EXPECT_EQ(messages.informations, std::vector<std::string>{"USB device is enabled."});
    EXPECT_EQ(device.calls.back(), "Timeouts 6 6");  // configured again
}

// The link must end up knowing the device's last state, whatever happens while a box
// about the one before is still shown.
TEST(UsbPollWithModalBoxes, TheClientHearsOfChangesInTheOrderTheyHappen) {
    for (const bool goneFirst : {true, false}) {
        SCOPED_TRACE(goneFirst ? "back while the loss is shown" : "gone while the return is shown");
        FakeD2xxBackend::State device;
        ModalMessages messages;
        RecordingClient client;
        D2XXUnit unit{std::make_unique<FakeD2xxBackend>(device), messages};
        UsbPoll poll{unit, messages, client};
        device.present = goneFirst;
        ASSERT_EQ(poll.OpenAtStart(), goneFirst);
        poll.Start();
        // The first change, and the second one while the box about the first is shown.
        messages.whileShown = [&] {
            device.present = goneFirst;
            poll.Timer3Timer();
        };
        device.present = !goneFirst;
        poll.Timer3Timer();
        EXPECT_EQ(client.events, goneFirst ? "lost back " : "back lost ");
        EXPECT_EQ(poll.UsbDeviceOpen(), goneFirst);
    }
}

TEST_F(PollFixture, AStoppedPollDoesNotTryToReopen) {
    device.present = false;
    EXPECT_FALSE(poll.OpenAtStart());
    const int attempts = device.openAttempts;
    RunEventsFor(700);
    EXPECT_EQ(device.openAttempts, attempts);
}

TEST(UsbPollOnATerminal, WakesOnArrivingBytesAndOnHangUp) {
    auto pty = std::make_unique<TestPty>();
    RecordingMessages messages;
    RecordingClient client;
    KernelFtdiBackend::Location location;
    location.devicePath = pty->SlavePath();
    D2XXUnit unit(std::make_unique<KernelFtdiBackend>(location), messages);
    UsbPoll poll(unit, messages, client);
    ASSERT_TRUE(poll.OpenAtStart());
    poll.Start();
    pty->Send(
        "\x02"
        "0003000400010008\x03");
    EXPECT_TRUE(WaitFor([&] { return client.received.size() == 18; }));
    pty.reset();
    EXPECT_TRUE(WaitFor([&] { return client.lost == 1; }));
}

}  // namespace
}  // namespace wavetrak
