/*
 * Reads the command line's link options and lays them over the stored user settings. A command
 * offers each argument to TakeLinkOption, and SettingsForLink later merges what was gathered.
 */
#include "LinkArguments.h"

#include <charconv>
#include <iostream>

#include "UserSettings.h"
#include "link/SerialPortSettings.h"

namespace wavetrak::cli {
namespace {

std::optional<std::uint8_t> BaudIndex(std::string_view text) {
    long rate = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // The table of rates ends with a 0 entry, which stops the search; a typed "0" therefore finds
    // no match.
    for (std::uint8_t index = 0; StoredBaudRate(index) != 0; ++index) {
        if (StoredBaudRate(index) == rate) return index;
    }
    return std::nullopt;
}

std::optional<std::uint8_t> ParityValue(std::string_view text) {
    if (text == "none") return 0;
    if (text == "even") return 1;
    if (text == "odd") return 2;
    return std::nullopt;
}

}  // namespace

// True means only that the argument was a link option, even when its value is missing or bad, so
// the caller has to look at error as well. On success i rests on the last word used, ready for the
// caller's own ++i.
bool TakeLinkOption(Arguments args, std::size_t& i, LinkArguments& link, std::string& error) {
    const std::string_view arg = args[i];
    if (arg == "--usb") {
        link.usb = true;
        return true;
    }
    if (arg != "--port" && arg != "--baud" && arg != "--parity") return false;
    if (i + 1 >= args.size()) {
        error = std::string(arg) + " needs a value";
        return true;
    }
    const std::string_view value = args[++i];
    if (arg == "--port") {
        link.port = value;
    } else if (arg == "--baud") {
        link.baud = BaudIndex(value);
        if (!link.baud) error = "--baud takes 1200, 2400, 4800, 9600, 19200 or 38400";
    } else {
        link.parity = ParityValue(value);
        if (!link.parity) error = "--parity takes none, even or odd";
    }
    return true;
}

GlobalSettings SettingsForLink(const LinkArguments& link) {
    GlobalSettings settings = LoadUserSettings(std::cerr);
    if (!link.port.empty()) {
        // The given path takes the first slot and Port selects it; the same path serves as the USB
        // device, whichever transport is used.
        settings.ComDevicePaths[0] = link.port;
        settings.Port = 0;
        settings.UsbDevicePath = link.port;
    }
    if (link.baud) settings.BaudRate = *link.baud;
    // Tests whether a value was given, not the value itself: "none" is 0 and still has to replace
    // a stored parity.
    if (link.parity) settings.Parity = *link.parity;
    return settings;
}

}  // namespace wavetrak::cli
