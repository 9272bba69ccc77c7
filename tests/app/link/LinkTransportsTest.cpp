#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "FakeD2xxBackend.h"
#include "KernelFtdiBackend.h"
#include "LinkTransports.h"
#include "RecordingMessages.h"
#include "TestPty.h"

namespace wavetrak {
namespace {

struct QuietShell : StatusPanel, ShellControls, FrameTarget, CaptureView, PictureFile {
    void SetTxStr(std::string_view) override {}
    void SetTxTotal(std::string_view) override {}
    void SetRxTotal(std::string_view) override {}
    void SetFrameRate(std::string_view) override {}
    void SetControlsEnabled(bool) override {}
    void SetupStarted(int) override {}
    void SetupFinished(int) override {}
    void LoadFrame(const TScopeFrame&) override {}
    bool ShowReceivedPicture() override { return true; }
    void EnableTargetCapture() override {}
    bool WritePicture(std::span<const std::uint8_t>) override { return true; }
};

// The order of the members matters: transports refers to the ones above it, so it must be built
// last and destroyed first.
struct TransportsFixture : testing::Test {
    FakeD2xxBackend::State device;
    RecordingMessages messages;
    QuietShell shell;
    LinkTransports transports{{messages, shell, shell, shell, shell, shell},
                              std::make_unique<FakeD2xxBackend>(device)};
};

TEST_F(TransportsFixture, CommandsTakeTheSelectedLinkAndRepliesReachTheLink) {
    ASSERT_TRUE(transports.OpenUsbDevice());
    transports.SelectUsb();
    EXPECT_EQ(transports.Link().ReceiveFrame().LinkFlag, 1);
    // The value 1 travels in the third group: 0004 + 0004 + 0001 = 0009.
    transports.Link().SendValueCommand(1, 4);
    EXPECT_EQ(device.written,
              "\x02"
              "0004000400010009\x03");
    const std::string reply =
        "\x02"
        "0003000400010008\x03";
    device.incoming.assign(reply.begin(), reply.end());
    ASSERT_TRUE(WaitFor([&] { return transports.Link().ReplyReceived(); }));
    // The third group of this reply is the flag: 0001 sets Ch1Off to 1, and 0000 in a later test
    // clears it.
    EXPECT_EQ(transports.Link().ReceiveFrame().Ch1Off, 1);

    // The serial link selected: the poll stops and commands go to the (closed) port.
    transports.SelectSerial();
    transports.Link().SendValueCommand(0, 4);
    // Still only the first command, 1 + 16 + 1 bytes.
    EXPECT_EQ(device.written.size(), 18u);
}

// A capture asked for while a reply is on its way (a run stopped mid-reply) waits for it:
// the reply reaches the link, and the picture holds the picture's bytes alone.
TEST_F(TransportsFixture, AUsbCaptureWaitsForTheReplyOnItsWay) {
    ASSERT_TRUE(transports.OpenUsbDevice());
    transports.SelectUsb();
    const std::string reply =
        "\x02"
        "0003000400010008\x03";
    transports.Link().SendValueCommand(1, 4);
    device.incoming.assign(reply.begin(), reply.end());
    ASSERT_TRUE(WaitFor([&] { return transports.Link().ReplyReceived(); }));
    const std::size_t commandBytes = device.written.size();
    ASSERT_TRUE(transports.Link().StartPolling());
    // The second tick asks for the settings; the run is stopped before the reply comes.
    ASSERT_TRUE(WaitFor([&] { return device.written.size() > commandBytes; }));
    transports.Link().StopPolling();
    ASSERT_TRUE(transports.Link().AwaitingReply());
    const std::size_t requestBytes = device.written.size();
    std::optional<UsbPictureStatus> captured;
    transports.Link().CapturePicture([&](UsbPictureStatus status) { captured = status; });
    RunEventsFor(100);
    EXPECT_EQ(device.written.size(), requestBytes);

    // A reply that turns channel 1 on again, so its arrival shows.
    const std::string late =
        "\x02"
        "0003000400000007\x03";
    device.incoming.assign(late.begin(), late.end());
    ASSERT_TRUE(WaitFor([&] { return device.written.size() > requestBytes; }));
    EXPECT_EQ(transports.Link().ReceiveFrame().Ch1Off, 0);

    const std::string picture =
        "\x02"
        "BM picture\x03";
    device.incoming.assign(picture.begin(), picture.end());
    ASSERT_TRUE(WaitFor([&] { return captured.has_value(); }));
    EXPECT_EQ(*captured, UsbPictureStatus::Received);
    const PictureBuffer& stored = transports.Link().Picture();
    EXPECT_EQ(std::string(stored.begin(), stored.begin() + transports.Link().PictureLength()),
              "BM picture");
}

TEST_F(TransportsFixture, ALostDeviceStopsPollingAndCommandsFallBackToTheSerialPort) {
    TestPty pty;
    GlobalSettings settings;
    settings.ComDevicePaths[0] = pty.SlavePath();
    // Both links are open, with USB selected, so there is a serial port to fall back to.
    ASSERT_TRUE(transports.OpenSerialPort(settings));
    ASSERT_TRUE(transports.OpenUsbDevice());
    transports.SelectUsb();
    transports.Link().StartPolling();
    int lost = 0;
    QObject::connect(&transports, &LinkTransports::usbDeviceLost, [&] { ++lost; });
    // From here the fake's queue test fails, which is how the polling link learns of the loss.
    device.present = false;
    ASSERT_TRUE(WaitFor([&] { return lost == 1; }));
    EXPECT_FALSE(transports.Link().IsPolling());
    EXPECT_FALSE(transports.Link().UsbDeviceOpen());
    // No SelectSerial was called; the command must reach the terminal by itself. The frame is 1 +
    // 12 + 1 = 14 bytes, with 0041 + 0000 = 0041.
    transports.Link().SendPlainCommand(41);
    EXPECT_EQ(pty.Receive(14),
              "\x02"
              "004100000041\x03");
}

// While polling, the serial port is read at the ticks; before and after, a reply is read
// as it arrives. Either way every reply reaches the link.
TEST_F(TransportsFixture, RepliesOnTheSerialPortReachTheLinkWithAndWithoutPolling) {
    TestPty pty;
    GlobalSettings settings;
    settings.ComDevicePaths[0] = pty.SlavePath();
    ASSERT_TRUE(transports.OpenSerialPort(settings));
    transports.SelectSerial();
    std::string seen;
    transports.SetByteTap(
        [&](std::span<const std::uint8_t> bytes) { seen.append(bytes.begin(), bytes.end()); });
    const std::string reply =
        "\x02"
        "0003000400010008\x03";
    // Sends one reply and waits until the tap has seen exactly repliesBefore + 1 copies, so
    // answer(2) expects three. A lost or doubled byte never matches.
    const auto answer = [&](int repliesBefore) {
        pty.Send(reply);
        std::string expected;
        for (int i = 0; i <= repliesBefore; ++i) expected += reply;
        return WaitFor([&] { return seen == expected; }) && transports.Link().ReplyReceived();
    };

    transports.Link().SendValueCommand(1, 4);
    // The command is taken from the terminal before the answer is sent, so the reply cannot come
    // ahead of its request.
    ASSERT_EQ(pty.Receive(18).size(), 18u);
    ASSERT_TRUE(answer(0));

    ASSERT_TRUE(transports.Link().StartPolling());
    // The second tick asks for the settings.
    ASSERT_EQ(pty.Receive(18).size(), 18u);
    ASSERT_TRUE(answer(1));

    transports.Link().StopPolling();
    transports.Link().SendValueCommand(1, 4);
    ASSERT_EQ(pty.Receive(18).size(), 18u);
    ASSERT_TRUE(answer(2));
    EXPECT_TRUE(messages.errors.empty());
}

// The converter through the kernel's device: while polling, its replies are read at the
// ticks, and a hang-up found there ends the run.
TEST(TransportsOverTheKernelDevice, RepliesReachTheLinkWhilePollingAndAHangUpEndsTheRun) {
    auto pty = std::make_unique<TestPty>();
    RecordingMessages messages;
    QuietShell shell;
    KernelFtdiBackend::Location location;
    location.devicePath = pty->SlavePath();
    LinkTransports transports{{messages, shell, shell, shell, shell, shell},
                              std::make_unique<KernelFtdiBackend>(location)};
    ASSERT_TRUE(transports.OpenUsbDevice());
    transports.SelectUsb();
    ASSERT_TRUE(transports.Link().StartPolling());
    // The second tick asks for the settings.
    ASSERT_EQ(pty->Receive(18).size(), 18u);
    pty->Send(
        "\x02"
        "0003000400010008\x03");
    ASSERT_TRUE(WaitFor([&] { return transports.Link().ReceiveFrame().Ch1Off == 1; }));
    EXPECT_TRUE(transports.Link().IsPolling());

    pty.reset();
    ASSERT_TRUE(WaitFor([&] { return !transports.Link().UsbDeviceOpen(); }));
    EXPECT_FALSE(transports.Link().IsPolling());
    EXPECT_EQ(messages.errors, std::vector<std::string>{"USB device is disable."});
}

// A message box that runs its own event loop, as a modal one does.
struct NestingMessages : RecordingMessages {
    std::function<void()> whileShown;
    void ShowError(std::string_view text) override {
        RecordingMessages::ShowError(text);
        // The hook is emptied before it runs, so a second error shown inside its event loop does
        // not start it again.
        if (whileShown) std::exchange(whileShown, nullptr)();
    }
};

TEST(TransportsWithModalBoxes, AReplyArrivingWhileTheTimeoutBoxIsUpIsHandledAfterItInOrder) {
    FakeD2xxBackend::State device;
    NestingMessages messages;
    QuietShell shell;
    LinkTransports transports{{messages, shell, shell, shell, shell, shell},
                              std::make_unique<FakeD2xxBackend>(device)};
    ASSERT_TRUE(transports.OpenUsbDevice());
    transports.SelectUsb();
    const std::string reply =
        "\x02"
        "0003000400010008\x03";
    bool partsRead = false;
    // Runs inside ShowError, while the code that reported the time-out has not yet returned.
    messages.whileShown = [&] {
        // The reply comes in two parts, 7 and then 11 bytes, so they must be kept in order. An
        // empty queue shows that each part was read while the box was up.
        device.incoming.assign(reply.begin(), reply.begin() + 7);
        partsRead = WaitFor([&] { return device.incoming.empty(); });
        device.incoming.assign(reply.begin() + 7, reply.end());
        partsRead = partsRead && WaitFor([&] { return device.incoming.empty(); });
        // Nothing of it is handled while the box is up.
        partsRead = partsRead && !transports.Link().ReplyReceived();
    };
    // No reply is queued, so this command runs into the time-out that shows the box.
    transports.Link().SendValueCommand(1, 4);
    ASSERT_TRUE(WaitFor([&] { return !messages.errors.empty(); }));
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Receive time out."});
    EXPECT_TRUE(partsRead);
    EXPECT_EQ(transports.Link().ReceiveFrame().Ch1Off, 1);
    EXPECT_TRUE(transports.Link().ReplyReceived());
    // The late reply also clears the time-out.
    EXPECT_FALSE(transports.Link().ReceiveTimedOut());
}

}  // namespace
}  // namespace wavetrak
