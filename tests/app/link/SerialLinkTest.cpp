#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

TEST(SerialLink, CarriesBytesBothWays) {
    TestPty pty;
    RecordingMessages messages;
    SerialLink link(messages);
    std::string received;
    link.SetReceiver(
        [&](std::span<const std::uint8_t> bytes) { received.append(bytes.begin(), bytes.end()); });
    GlobalSettings settings;
    settings.ComDevicePaths[0] = pty.SlavePath();
    ASSERT_TRUE(link.OpenSerialPort(settings));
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

}  // namespace
}  // namespace wavetrak
