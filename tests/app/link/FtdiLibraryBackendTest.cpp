/*
 * Drives a D2XXUnit and its UsbPoll over a fake FTDI library, checking how often the poll asks and
 * when bytes reach the client. The test opens the same library through dlopen to play the device:
 * Arrive queues incoming bytes, and written shows what the unit sent.
 */
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <string>

#include "FtdiLibraryBackend.h"
#include "RecordingMessages.h"
#include "TestPty.h"
#include "UsbPoll.h"

namespace wavetrak {
namespace {

// The fake library's own side (tests/app/link/fake-ftd2xx).
struct FakeLibrary {
    FakeLibrary() : handle(dlopen(FAKE_FTD2XX_PATH, RTLD_NOW | RTLD_LOCAL)) {
        // A failed load leaves both function pointers null, so a test must check handle before it
        // calls Arrive or written.
        if (handle == nullptr) return;
        arrive = reinterpret_cast<void (*)(const char*, unsigned long)>(
            dlsym(handle, "FakeFtd2xxArrive"));
        written = reinterpret_cast<const char* (*)()>(dlsym(handle, "FakeFtd2xxWritten"));
    }
    ~FakeLibrary() {
        if (handle != nullptr) dlclose(handle);
    }
    void Arrive(const std::string& bytes) const { arrive(bytes.data(), bytes.size()); }

    void* handle;
    void (*arrive)(const char*, unsigned long) = nullptr;
    const char* (*written)() = nullptr;
};

struct Received : UsbPollClient {
    std::string bytes;
    void UsbDataReceived(std::span<const std::uint8_t> chunk) override {
        bytes.append(chunk.begin(), chunk.end());
    }
    void UsbDeviceLost() override {}
    void UsbDeviceBack() override {}
};

// The library cannot wake the poll when bytes arrive: it is asked often only while a
// reply is on its way, and while the link reads at its own ticks the bytes wait for them.
TEST(FtdiLibraryBackend, ThePollAsksOftenOnlyWhileAReplyIsOnItsWay) {
    // Declared first and so destroyed last: its dlopen reference keeps the library mapped until
    // the poll, unit and backend are gone.
    const FakeLibrary fake;
    ASSERT_NE(fake.handle, nullptr) << dlerror();
    std::unique_ptr<FtdiLibraryBackend> backend = FtdiLibraryBackend::Load();
    ASSERT_NE(backend, nullptr);
    RecordingMessages messages;
    Received client;
    D2XXUnit unit(std::move(backend), messages);
    UsbPoll poll(unit, messages, client);
    ASSERT_TRUE(poll.OpenAtStart());
    poll.Start();
    EXPECT_GE(poll.PassIntervalMs(), UsbPoll::OpenWatchMs);

    unit.UsbWrite(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("\x02"), 1));
    EXPECT_EQ(std::string(fake.written()), "\x02");
    poll.ExpectReply(true);
    EXPECT_EQ(poll.PassIntervalMs(), UsbPoll::NoDescriptorMs);
    fake.Arrive("\x02OK\x03");
    ASSERT_TRUE(WaitFor([&] { return client.bytes == "\x02OK\x03"; }));

    // ExpectReply(false) is never called here, yet the interval must be back at OpenWatchMs or
    // more.
    poll.ReadAtOwnPace(true);
    EXPECT_GE(poll.PassIntervalMs(), UsbPoll::OpenWatchMs);
    fake.Arrive("\x02TICK\x03");
    // Gives a poll that still read by itself time to deliver TICK and fail the next check.
    RunEventsFor(50);
    EXPECT_EQ(client.bytes, "\x02OK\x03");
    EXPECT_TRUE(poll.ReadWaiting());
    EXPECT_EQ(client.bytes, "\x02OK\x03\x02TICK\x03");
    // The read before took all six bytes, so nothing is left to hand on.
    EXPECT_FALSE(poll.ReadWaiting());
    EXPECT_TRUE(messages.errors.empty());
}

}  // namespace
}  // namespace wavetrak
