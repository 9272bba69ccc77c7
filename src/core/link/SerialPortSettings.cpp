/*
 * Translates stored setting indexes into port properties through lookup tables and finds the
 * device file of the selected COM port. An index is checked against its range before it is used.
 */
#include "link/SerialPortSettings.h"

#include <array>

namespace wavetrak {
namespace {

// The position is the stored index, so reordering would change the meaning of saved settings:
// index 4 is 19200.
constexpr std::array<std::int32_t, 6> BaudRates{1200, 2400, 4800, 9600, 19200, 38400};
constexpr std::array<SerialParity, 3> Parities{SerialParity::None, SerialParity::Even,
                                               SerialParity::Odd};

}  // namespace

std::int32_t StoredBaudRate(std::size_t index) {
    return index < BaudRates.size() ? BaudRates[index] : 0;
}

void ApplyStoredPortSettings(SerialPortProperties& properties, const GlobalSettings& settings) {
    // Each setting is checked by itself, so one bad index does not keep the others from being
    // applied.
    if (settings.Port < ComPortCount) properties.comPort = settings.Port;
    if (settings.BaudRate < BaudRates.size()) properties.baudRate = BaudRates[settings.BaudRate];
    if (settings.Parity < Parities.size()) properties.parity = Parities[settings.Parity];
}

std::string ComDevicePath(const SerialPortProperties& properties, const GlobalSettings& settings) {
    return properties.comPort < ComPortCount ? settings.ComDevicePaths[properties.comPort]
                                             : std::string{};
}

}  // namespace wavetrak
