#pragma once

#include <cstdint>
#include <string>

#include "base/GlobalSettings.h"

namespace wavetrak {

enum class SerialParity { None, Even, Odd };

// The properties of the serial port that the stored settings decide. A stored value out
// of its range leaves the property as it was, so the defaults are the component's.
struct SerialPortProperties {
    std::size_t comPort = 0;        // COM1
    std::int32_t baudRate = 19200;  // bit/s
    SerialParity parity = SerialParity::None;
};

// "Port" 0..3 = COM1..COM4; "Baud rates" 0..5 = 1200..38400 bit/s;
// "Parity Bits" 0 none, 1 even, 2 odd.
void ApplyStoredPortSettings(SerialPortProperties& properties, const GlobalSettings& settings);

// The device file the selected COM port stands for.
std::string ComDevicePath(const SerialPortProperties& properties, const GlobalSettings& settings);

// The bit rate of a stored "Baud rates" index; 0 for an index out of range.
std::int32_t StoredBaudRate(std::size_t index);

}  // namespace wavetrak
