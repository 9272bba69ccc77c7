#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "CliCommands.h"
#include "base/GlobalSettings.h"

namespace wavetrak::cli {

// The options that say how to reach the instrument.
struct LinkArguments {
    std::string port;  // device path of the serial port or USB converter
    bool usb = false;
    std::optional<std::uint8_t> baud;    // a "Baud rates" index
    std::optional<std::uint8_t> parity;  // a "Parity Bits" value
};

// Takes one link option (and its value) at args[i], advancing i; false when args[i] is
// not a link option. A bad value sets error.
bool TakeLinkOption(Arguments args, std::size_t& i, LinkArguments& link, std::string& error);

// The settings file with the port and any speed or parity given on the command line.
GlobalSettings SettingsForLink(const LinkArguments& link);

}  // namespace wavetrak::cli
