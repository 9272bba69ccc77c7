/*
 * Runs D2XXUnit over several back ends: a fake in memory, the kernel's serial device played by a
 * pseudo-terminal, and a fallback pair of two fakes. The unit owns its back end, so the tests keep
 * each fake's State outside and look at it after the calls. They open first, then configure, and
 * ask for the queue status before they look at the queue count. The last test leaves the unit out
 * and searches a made-up sysfs tree for converters.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "D2XXUnit.h"
#include "D2xxFallbackBackend.h"
#include "FakeD2xxBackend.h"
#include "FtdiDeviceFinder.h"
#include "KernelFtdiBackend.h"
#include "RecordingMessages.h"
#include "TestPty.h"

namespace wavetrak {
namespace {

// The span points into the text without a copy, so the text must outlive it; a string literal
// does.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Makes a copy, so the result stays valid when the unit's buffer is filled again.
std::string Text(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

// Sets the path alone; the rest of the location keeps its defaults.
std::unique_ptr<D2xxBackend> KernelAt(const std::string& path) {
    KernelFtdiBackend::Location location;
    location.devicePath = path;
    return std::make_unique<KernelFtdiBackend>(location);
}

TEST(D2XXUnit, ConfiguresTheDeviceInTheFixedOrder) {
    FakeD2xxBackend::State state;
    RecordingMessages messages;
    D2XXUnit unit(std::make_unique<FakeD2xxBackend>(state), messages);
    ASSERT_EQ(unit.UsbOpenDevice(), FtOk);
    unit.ConfigureUsbDevice();
    // The whole list is compared, so an extra call fails as much as a wrong order. The fake joins
    // the data settings without spaces: word length 8, then 0 and 0, gives "Data 800". 17 and 19
    // are the XON and XOFF characters, and 6 6 are the read and write time-outs.
    const std::vector<std::string> expected{"Open",     "Reset",        "BaudRate",
                                            "Data 800", "Flow 0 17 19", "Timeouts 6 6"};
    EXPECT_EQ(state.calls, expected);
    EXPECT_EQ(state.baudRate, 921600u);
}

TEST(D2XXUnit, ReportsFailuresOnlyWhenTheDiagnosticSwitchIsOn) {
    FakeD2xxBackend::State state;
    state.present = false;
    RecordingMessages quiet;
    D2XXUnit unit(std::make_unique<FakeD2xxBackend>(state), quiet);
    // Without the switch the caller still gets the status; only the message is left out.
    EXPECT_EQ(unit.UsbOpenDevice(), FtDeviceNotFound);
    EXPECT_TRUE(quiet.errors.empty());

    RecordingMessages loud;
    D2XXUnit diagnostic(std::make_unique<FakeD2xxBackend>(state), loud, true);
    diagnostic.UsbOpenDevice();
    // The fake answers a queue test on an absent device with FtIoError, which gives the second
    // text.
    diagnostic.UsbGetQueueStatus();
    const std::vector<std::string> expected{"FT_Open - Device Not Found....",
                                            "FT_GetQueueStatus - General IO Error..."};
    EXPECT_EQ(loud.errors, expected);
}

TEST(KernelFtdiBackend, ConfiguresATerminalAndMovesBytes) {
    TestPty pty;
    RecordingMessages messages;
    D2XXUnit unit(KernelAt(pty.SlavePath()), messages);
    ASSERT_EQ(unit.UsbOpenDevice(), FtOk);
    unit.ConfigureUsbDevice();
    const termios t = pty.ClientSettings();
    EXPECT_EQ(cfgetospeed(&t), B921600);
    // Of the masked bits only CS8 may be left: 8 data bits, no parity, one stop bit and no
    // hardware flow control.
    EXPECT_EQ(t.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), static_cast<tcflag_t>(CS8));
    // In canonical mode a read would wait for a line end, which these frames never send; echo
    // would send each reply back to the instrument.
    EXPECT_FALSE(t.c_lflag & (ICANON | ECHO));

    // The literal is split after \x02 because a hex escape takes in every hex digit that follows
    // it. The frame is 1 + 16 + 1 = 18 bytes.
    EXPECT_EQ(unit.UsbWrite(Bytes("\x02"
                                  "0200000400090213\x03")),
              18u);
    EXPECT_EQ(pty.Receive(18),
              "\x02"
              "0200000400090213\x03");

    ASSERT_EQ(unit.UsbGetQueueStatus(), FtOk);
    EXPECT_EQ(unit.UsbQueueCount(), 0u);
    EXPECT_EQ(unit.UsbRead(100), 0u);  // nothing within the 6 ms
    pty.Send("\x02OK\x03");
    ASSERT_TRUE(
        WaitFor([&] { return unit.UsbGetQueueStatus() == FtOk && unit.UsbQueueCount() == 4; }));
    const std::uint32_t n = unit.UsbRead(D2XXUnit::BufferSize);
    // Only the first n bytes belong to this read, so the rest of the buffer is left out of the
    // comparison.
    EXPECT_EQ(Text(unit.UsbInBuffer().first(n)), "\x02OK\x03");
}

// Reading a reply never holds the event loop: a read takes what is queued, even with
// a long read time-out and more bytes on their way.
TEST(KernelFtdiBackend, ReadTakesWhatIsQueuedWithoutWaitingForMore) {
    TestPty pty;
    RecordingMessages messages;
    D2XXUnit unit(KernelAt(pty.SlavePath()), messages);
    ASSERT_EQ(unit.UsbOpenDevice(), FtOk);
    unit.ConfigureUsbDevice();
    // Long enough that a read waiting for its time-out would still be waiting when the thread
    // below sends.
    unit.UsbSetTimeouts(2000, 2000);
    const std::string first =
        "\x02"
        "0203" +
        std::string(1000, '1');
    pty.Send(first);
    // All 1005 bytes (1 + 4 + 1000) must be queued before the read, or its count would depend on
    // timing.
    ASSERT_TRUE(WaitFor(
        [&] { return unit.UsbGetQueueStatus() == FtOk && unit.UsbQueueCount() == first.size(); }));
    // Sends 501 more bytes while a waiting read would still be open; such a read would return more
    // than 1005.
    std::thread rest([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pty.Send(std::string(500, '2') + "\x03");
    });
    const std::uint32_t n = unit.UsbRead(D2XXUnit::BufferSize);
    // Joined before the checks: the thread uses pty, and destroying a thread that is still
    // joinable ends the program.
    rest.join();
    EXPECT_EQ(n, first.size());
    EXPECT_EQ(unit.UsbLastStatus(), FtOk);
}

// The library loads whenever it is installed but cannot open a device that the kernel's
// driver holds: the kernel's device is used instead, and each open asks the library first.
TEST(D2xxFallback, TheKernelDeviceServesWhenTheLibraryCannotOpen) {
    // Two separate states, so the test can tell which back end a call went to.
    FakeD2xxBackend::State library;
    FakeD2xxBackend::State kernel;
    library.present = false;
    RecordingMessages messages;
    D2XXUnit unit(std::make_unique<D2xxFallbackBackend>(std::make_unique<FakeD2xxBackend>(library),
                                                        std::make_unique<FakeD2xxBackend>(kernel)),
                  messages);
    ASSERT_EQ(unit.UsbOpenDevice(), FtOk);
    unit.ConfigureUsbDevice();
    EXPECT_EQ(kernel.calls.back(), "Timeouts 6 6");
    kernel.incoming = {'\x02', 'O', 'K', '\x03'};
    ASSERT_EQ(unit.UsbGetQueueStatus(), FtOk);
    EXPECT_EQ(unit.UsbRead(unit.UsbQueueCount()), 4u);
    // The fake counts a failed open but records no call for it, so an empty list shows that no
    // settings went to the library.
    EXPECT_TRUE(library.calls.empty());

    unit.UsbCloseDevice();
    EXPECT_FALSE(kernel.open);
    library.present = true;
    ASSERT_EQ(unit.UsbOpenDevice(), FtOk);
    EXPECT_TRUE(library.open);
    // Still the one attempt from the first round: once the library opens, the kernel's device is
    // not tried.
    EXPECT_EQ(kernel.openAttempts, 1);

    unit.UsbCloseDevice();
    library.present = false;
    kernel.present = false;
    EXPECT_EQ(unit.UsbOpenDevice(), FtDeviceNotFound);
}

TEST(KernelFtdiBackend, ADeviceThatGoesFailsTheQueueTestAndOpensAgainWhenBack) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("wavetrak-usb-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    // The unit knows only this link. A new pseudo-terminal may get another path, and pointing the
    // link at it plays the same converter plugged in again.
    const auto link = folder / "converter";
    auto pty = std::make_unique<TestPty>();
    std::filesystem::create_symlink(pty->SlavePath(), link);

    RecordingMessages messages;
    D2XXUnit unit(KernelAt(link.string()), messages);
    ASSERT_EQ(unit.UsbOpenDevice(), FtOk);
    unit.ConfigureUsbDevice();
    EXPECT_EQ(unit.UsbGetQueueStatus(), FtOk);

    // Both the terminal and its name must go: the first makes the open handle fail, the second
    // makes the next open find nothing.
    pty.reset();
    std::filesystem::remove(link);
    EXPECT_NE(unit.UsbGetQueueStatus(), FtOk);
    EXPECT_EQ(unit.UsbRead(10), 0u);
    unit.UsbCloseDevice();
    EXPECT_EQ(unit.UsbOpenDevice(), FtDeviceNotFound);

    pty = std::make_unique<TestPty>();
    std::filesystem::create_symlink(pty->SlavePath(), link);
    ASSERT_EQ(unit.UsbOpenDevice(), FtOk);
    unit.ConfigureUsbDevice();
    EXPECT_EQ(unit.UsbGetQueueStatus(), FtOk);
    pty->Send("x");
    EXPECT_TRUE(
        WaitFor([&] { return unit.UsbGetQueueStatus() == FtOk && unit.UsbQueueCount() == 1; }));
    std::filesystem::remove_all(folder);
}

TEST(FtdiDeviceFinder, ListsOnlyFtdiConvertersInNumberOrder) {
    namespace fs = std::filesystem;
    // The random suffix keeps runs at the same time out of each other's folders.
    const fs::path root =
        fs::temp_directory_path() / ("wavetrak-sysfs-" + std::to_string(std::random_device{}()));
    // Each converter: class/tty/ttyUSBn/device -> devices/.../ttyUSBn, vendor two levels up.
    const auto addDevice = [&](const std::string& name, const std::string& vendor) {
        const fs::path usbDevice = root / "devices" / ("usb-" + name);
        const fs::path port = usbDevice / "1-1:1.0" / name;
        fs::create_directories(port);
        std::ofstream(usbDevice / "idVendor") << vendor << "\n";
        fs::create_directories(root / "class" / "tty" / name);
        fs::create_directory_symlink(port, root / "class" / "tty" / name / "device");
    };
    // Added out of order on purpose. By number 2 comes before 10, while a plain text sort would
    // put ttyUSB10 first.
    addDevice("ttyUSB10", "0403");
    addDevice("ttyUSB2", "0403");
    addDevice("ttyUSB0", "10c4");  // another maker's converter
    // A port with no device link, so there is no vendor to read; it must be passed over.
    fs::create_directories(root / "class" / "tty" / "ttyS0");
    const auto found = FindFtdiSerialDevices(root, "/dev");
    const std::vector<fs::path> expected{"/dev/ttyUSB2", "/dev/ttyUSB10"};
    EXPECT_EQ(found, expected);
    // A missing tree gives an empty list, not an exception.
    EXPECT_TRUE(FindFtdiSerialDevices(root / "missing", "/dev").empty());
    fs::remove_all(root);
}

}  // namespace
}  // namespace wavetrak
