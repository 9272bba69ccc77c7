#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "RecordingMessages.h"
#include "SerialLink.h"
#include "TestPty.h"

namespace wavetrak {
namespace {

TEST(SerialLink, OpensTheSelectedComDeviceWithTheStoredSpeedAndParity) {
    TestPty pty;
    RecordingMessages messages;
    SerialLink link(messages);
    GlobalSettings settings;
    settings.ComDevicePaths[2] = pty.SlavePath();
    settings.Port = 2;
    settings.BaudRate = 5;
    settings.Parity = 1;  // stored 1 is even
    ASSERT_TRUE(link.OpenSerialPort(settings));
    EXPECT_TRUE(messages.errors.empty());
    // A pseudo-terminal keeps no parity in its settings, so the port is asked.
    EXPECT_EQ(link.PortParity(), QSerialPort::EvenParity);
    const termios t = pty.ClientSettings();
    EXPECT_EQ(cfgetospeed(&t), B38400);
    EXPECT_FALSE(t.c_cflag & CSTOPB);
    EXPECT_FALSE(t.c_cflag & CRTSCTS);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));

    settings.Parity = 2;
    settings.BaudRate = 9;  // out of range: stays 38400
    ASSERT_TRUE(link.OpenSerialPort(settings));
    const termios again = pty.ClientSettings();
    EXPECT_EQ(cfgetospeed(&again), B38400);
    EXPECT_EQ(link.PortParity(), QSerialPort::OddParity);
}

// A link open on a pseudo-terminal, collecting what it receives.
struct OpenLink : testing::Test {
    void SetUp() override {
        link.SetReceiver([this](std::span<const std::uint8_t> bytes) {
            received.append(bytes.begin(), bytes.end());
        });
        settings.ComDevicePaths[0] = pty.SlavePath();
        ASSERT_TRUE(link.OpenSerialPort(settings));
    }

    TestPty pty;
    RecordingMessages messages;
    SerialLink link{messages};
    std::string received;
    GlobalSettings settings;
};

TEST_F(OpenLink, CarriesBytesBothWays) {
    const std::string command =
        "\x02"
        "0004000400010009\x03";
    link.Write(std::span(reinterpret_cast<const std::uint8_t*>(command.data()), command.size()));
    EXPECT_EQ(pty.Receive(command.size()), command);
    pty.Send(
        "\x02"
        "0003000400010008\x03");
    EXPECT_TRUE(WaitFor([&] { return received.size() == 18; }));
    EXPECT_EQ(received,
              "\x02"
              "0003000400010008\x03");
}

// While the owner reads at its own pace, arriving bytes wait in the port until it asks;
// when it stops, they flow as they arrive again, those already waiting included.
TEST_F(OpenLink, AtTheOwnersPaceBytesWaitUntilAskedAndFlowAgainWhenItEnds) {
    link.ReadAtOwnPace(true);
    EXPECT_FALSE(link.ReadWaiting());

    pty.Send("first");
    RunEventsFor(200);
    EXPECT_EQ(received, "");
    EXPECT_TRUE(link.ReadWaiting());
    EXPECT_EQ(received, "first");

    // Opened again (new settings), the port keeps the pace.
    ASSERT_TRUE(link.OpenSerialPort(settings));
    pty.Send("second");
    RunEventsFor(200);
    EXPECT_EQ(received, "first");

    link.ReadAtOwnPace(false);
    EXPECT_TRUE(WaitFor([&] { return received == "firstsecond"; }));
    EXPECT_FALSE(link.ReadWaiting());
    pty.Send("third");
    EXPECT_TRUE(WaitFor([&] { return received == "firstsecondthird"; }));
}

TEST(SerialLink, APortThatCannotOpenShowsTheErrorAndDropsWrites) {
    RecordingMessages messages;
    SerialLink link(messages);
    GlobalSettings settings;
    settings.ComDevicePaths[0] = "/nonexistent/wavetrak-no-port";
    EXPECT_FALSE(link.OpenSerialPort(settings));
    ASSERT_EQ(messages.errors.size(), 1u);
    // The box names the missing device after the heading.
    EXPECT_THAT(messages.errors[0], ::testing::StartsWith("COM port setting error !\n"));
    EXPECT_THAT(messages.errors[0],
                ::testing::HasSubstr("/nonexistent/wavetrak-no-port does not exist"));
    const std::uint8_t byte = 0x02;
    link.Write(std::span(&byte, 1));
    EXPECT_FALSE(link.IsOpen());
}

// The instrument goes away (its end of the line closes) and a new one takes the same
// path: the port is closed once, never written meanwhile, and opened again by itself.
TEST(SerialLink, ALostPortIsClosedOnceAndOpenedAgainWhenTheDeviceIsBack) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("kx").toStdString();
    auto first = std::make_unique<TestPty>();
    ASSERT_EQ(symlink(first->SlavePath().c_str(), path.c_str()), 0);
    RecordingMessages messages;
    SerialLink link(messages);
    int opened = 0;
    QStringList lost;
    QObject::connect(&link, &SerialLink::portOpened, [&] { ++opened; });
    QObject::connect(&link, &SerialLink::portLost, [&](const QString& device) { lost << device; });
    GlobalSettings settings;
    settings.ComDevicePaths[0] = path;
    ASSERT_TRUE(link.OpenSerialPort(settings));
    ASSERT_EQ(opened, 1);

    // The instrument goes, and with it the name (a pulled converter's device node, the
    // simulator's link); the number of its terminal may soon serve another.
    first.reset();
    ASSERT_EQ(unlink(path.c_str()), 0);
    const std::string command =
        "\x02"
        "0004000400010009\x03";
    const auto bytes =
        std::span(reinterpret_cast<const std::uint8_t*>(command.data()), command.size());
    link.Write(bytes);  // as a toolbar command would
    ASSERT_TRUE(WaitFor([&] { return !lost.isEmpty(); }, 5000));
    RunEventsFor(2500);
    EXPECT_EQ(lost, QStringList{QString::fromStdString(path)});
    EXPECT_FALSE(link.IsOpen());
    EXPECT_TRUE(link.Reopening());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(messages.errors.empty());

    TestPty second;
    ASSERT_EQ(symlink(second.SlavePath().c_str(), path.c_str()), 0);
    ASSERT_TRUE(WaitFor([&] { return opened == 2; }, 5000));
    EXPECT_FALSE(link.Reopening());
    link.Write(bytes);
    EXPECT_EQ(second.Receive(command.size()), command);
}

// Read at the owner's pace, a lost port is found by the read and reported once, and the
// port opened again keeps the pace.
TEST(SerialLink, APortLostWhileReadAtTheOwnersPaceIsReportedOnceAndKeepsThePaceWhenBack) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("kx").toStdString();
    auto first = std::make_unique<TestPty>();
    ASSERT_EQ(symlink(first->SlavePath().c_str(), path.c_str()), 0);
    RecordingMessages messages;
    SerialLink link(messages);
    std::string received;
    link.SetReceiver(
        [&](std::span<const std::uint8_t> bytes) { received.append(bytes.begin(), bytes.end()); });
    int opened = 0;
    int lost = 0;
    QObject::connect(&link, &SerialLink::portOpened, [&] { ++opened; });
    QObject::connect(&link, &SerialLink::portLost, [&] { ++lost; });
    GlobalSettings settings;
    settings.ComDevicePaths[0] = path;
    ASSERT_TRUE(link.OpenSerialPort(settings));
    link.ReadAtOwnPace(true);

    first.reset();
    ASSERT_EQ(unlink(path.c_str()), 0);
    EXPECT_FALSE(link.ReadWaiting());
    ASSERT_TRUE(WaitFor([&] { return lost == 1; }, 5000));
    RunEventsFor(300);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(link.IsOpen());

    TestPty second;
    ASSERT_EQ(symlink(second.SlavePath().c_str(), path.c_str()), 0);
    ASSERT_TRUE(WaitFor([&] { return opened == 2; }, 5000));
    second.Send("back");
    RunEventsFor(200);
    EXPECT_EQ(received, "");
    EXPECT_TRUE(link.ReadWaiting());
    EXPECT_EQ(received, "back");
    EXPECT_TRUE(messages.errors.empty());
}

}  // namespace
}  // namespace wavetrak
