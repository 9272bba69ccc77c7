/*
 * Turns the command line into a SimOptions, or into an error text, in one pass from left to right.
 * Plain switches are handled first; whatever remains is taken as an option with its value in the
 * next argument. The first bad argument ends the pass, and a repeated option keeps its last value.
 */
#include "SimOptions.h"

#include <charconv>

namespace wavetrak::sim {
namespace {

// The whole text must be the number: "20ms" stops at the m and fails, as do an empty text, a
// leading space or a plus sign. The comparison with 0 also turns away a "nan".
template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

ParsedOptions ParseSimOptions(std::span<const std::string_view> args) {
    SimOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--usb") {
            options.usb = true;
            continue;
        }
        if (arg == "--silent") {
            options.silent = true;
            continue;
        }
        // Neither options nor an error text: the empty text tells this result from a failure.
        // Arguments after it are not looked at.
        if (arg == "--help" || arg == "-h") return {std::nullopt, {}};
        if (arg == "--steady") {
            options.steady = true;
            continue;
        }
        if (arg == "--pass-fail") {
            options.passFail = true;
            continue;
        }
        if (arg == "--garbage") {
            options.garbage = true;
            continue;
        }
        // An unknown option in last place ends up here too, hence the wording.
        if (i + 1 >= args.size())
            return {std::nullopt, "missing value or unknown option: " + std::string(arg)};
        // Taken as it stands, even with leading dashes: "--link --usb" makes "--usb" the link
        // path.
        const std::string_view value = args[++i];
        bool ok = true;
        if (arg == "--link") {
            options.linkPath = value;
            ok = !value.empty();
        } else if (arg == "--pace") {
            ok = ParseNumber(value, options.paceBaud);
        } else if (arg == "--delay") {
            ok = ParseNumber(value, options.delayMs);
        } else if (arg == "--drop") {
            ok = ParseNumber(value, options.dropRate) && options.dropRate <= 1.0;
        } else if (arg == "--chunk") {
            ok = ParseNumber(value, options.chunkSize);
        } else if (arg == "--unplug-after") {
            ok = ParseNumber(value, options.unplugAfter);
        } else if (arg == "--return-after") {
            ok = ParseNumber(value, options.returnAfterMs);
        } else if (arg == "--state-file") {
            options.stateFile = value;
            ok = !value.empty();
        } else if (arg == "--faults-file") {
            options.faultsFile = value;
            ok = !value.empty();
        } else if (arg == "--jitter") {
            // The drift is a sine of this amplitude, so 250 swings over 500 points, a whole trace.
            ok = ParseNumber(value, options.jitterPoints) && options.jitterPoints <= 250.0;
        } else if (arg == "--seed") {
            ok = ParseNumber(value, options.seed);
        } else {
            return {std::nullopt, "unknown option: " + std::string(arg)};
        }
        if (!ok)
            return {std::nullopt, "bad value for " + std::string(arg) + ": " + std::string(value)};
    }
    // Checked after the loop because --usb may follow --unplug-after.
    if (options.unplugAfter > 0 && !options.usb)
        return {std::nullopt, "--unplug-after needs --usb"};
    return {options, {}};
}

}  // namespace wavetrak::sim
