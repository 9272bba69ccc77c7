/*
 * Checks how the stored port, baud rate and parity codes become serial port properties, and how a
 * port number selects a device path. A code outside its table leaves the property as it was.
 */
#include <gtest/gtest.h>

#include "link/SerialPortSettings.h"

namespace wavetrak {
namespace {

TEST(SerialPortSettings, StoredValuesMapAndOutOfRangeKeepsTheProperty) {
    struct Case {
        std::uint8_t port, baud, parity;
        std::size_t comPort;
        std::int32_t baudRate;
        SerialParity expectedParity;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1200, SerialParity::None},
        {3, 5, 1, 3, 38400, SerialParity::Even},  // stored 1 is even
        {2, 3, 2, 2, 9600, SerialParity::Odd},
        {7, 6, 3, 0, 19200, SerialParity::None},  // all out of range: as before
    };
    // Fresh properties start at port 0, 19200 baud and no parity, which is what the last row
    // expects to find unchanged.
    for (const Case& c : cases) {
        GlobalSettings settings;
        settings.Port = c.port;
        settings.BaudRate = c.baud;
        settings.Parity = c.parity;
        SerialPortProperties properties;
        ApplyStoredPortSettings(properties, settings);
        // The cast makes a failure print the code as a number, since a std::uint8_t would be
        // streamed as a character.
        EXPECT_EQ(properties.comPort, c.comPort) << int(c.port);
        EXPECT_EQ(properties.baudRate, c.baudRate) << int(c.baud);
        EXPECT_EQ(properties.parity, c.expectedParity) << int(c.parity);
    }
}

TEST(SerialPortSettings, OutOfRangeKeepsAnEarlierValueNotTheDefault) {
    // These values differ from the defaults, so a fallback to the defaults would be noticed.
    SerialPortProperties properties{2, 4800, SerialParity::Odd};
    GlobalSettings settings;
    settings.Port = 9;
    settings.BaudRate = 200;
    settings.Parity = 5;
    ApplyStoredPortSettings(properties, settings);
    EXPECT_EQ(properties.comPort, 2u);
    EXPECT_EQ(properties.baudRate, 4800);
    EXPECT_EQ(properties.parity, SerialParity::Odd);
}

TEST(SerialPortSettings, ComPortNamesTheDeviceOfTheSettings) {
    GlobalSettings settings;
    settings.ComDevicePaths[1] = "/dev/ttyUSB0";
    EXPECT_EQ(ComDevicePath({1, 9600, SerialParity::None}, settings), "/dev/ttyUSB0");
    // Entry 0 was not assigned above, so this path comes from the settings' initial values.
    EXPECT_EQ(ComDevicePath({0, 9600, SerialParity::None}, settings), "/dev/ttyS0");
}

}  // namespace
}  // namespace wavetrak
