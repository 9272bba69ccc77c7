/*
 * Tests a saved frame against a band drawn around a reference frame, with a tolerance in volts and
 * one in seconds. RunMask parses the options, reads both files, builds the band and prints the
 * verdict. It returns 0 for a pass and 1 for a fail; usage errors and unreadable files return 2,
 * so a script can tell a failed test from one that never ran.
 */
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>

#include "CliCommands.h"
#include "LoadedWindow.h"
#include "files/DataFile.h"
#include "scope/mask/MaskBand.h"
#include "scope/mask/MaskTest.h"

namespace wavetrak::cli {
namespace {

struct MaskOptions {
    std::string input;
    std::string reference;
    std::optional<double> volts;
    std::optional<double> seconds;
};

// A tolerance: a finite number, not negative.
std::optional<double> Tolerance(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars also reads "inf" and "nan", so these are refused here. Zero is allowed.
    if (!std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

std::optional<MaskOptions> ParseMaskOptions(Arguments args) {
    MaskOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!arg.starts_with("-")) {
            if (!options.input.empty()) return std::nullopt;
            options.input = arg;
            continue;
        }
        if (i + 1 >= args.size()) return std::nullopt;
        // Each option takes a value, so the next word is consumed before the option is known. In
        // "--volts -1" the -1 is thus read as the tolerance and refused as negative, not mistaken
        // for an option.
        const std::string_view value = args[++i];
        if (arg == "--reference" && options.reference.empty() && !value.empty()) {
            options.reference = value;
        } else if (arg == "--volts" && !options.volts) {
            // Stores the tolerance and tests in one step whether there is one. The test is on the
            // optional, so a tolerance of 0 passes.
            if (!(options.volts = Tolerance(value))) return std::nullopt;
        } else if (arg == "--time" && !options.seconds) {
            if (!(options.seconds = Tolerance(value))) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // Both tolerances must be given; neither has a default.
    if (options.input.empty() || options.reference.empty() || !options.volts || !options.seconds)
        return std::nullopt;
    return options;
}

// Prints the reason itself, so callers only need to return when the result is empty.
std::optional<TScopeFrame> ReadFrame(const std::string& file) {
    FrameFileResult read = ReadDataFile(file);
    if (!read.frame) std::cerr << DataFileErrorMessage(read.error, file) << '\n';
    return read.frame;
}

}  // namespace

int RunMask(Arguments args) {
    const std::optional<MaskOptions> options = ParseMaskOptions(args);
    if (!options) {
        std::cerr << MaskUsage;
        return 2;
    }
    const std::optional<TScopeFrame> frame = ReadFrame(options->input);
    if (!frame) return 2;
    const std::optional<TScopeFrame> reference = ReadFrame(options->reference);
    if (!reference) return 2;
    // Tested as a window that loaded the file shows it: its channels on or off.
    const ScopeViewModel window = LoadedWindow(*frame);
    // The band is built for the window's frame, the same one that is tested below, while the
    // reference goes in as read from its file.
    const MaskBand mask = ReferenceMask(*reference, window.Frame(),
                                        MaskTolerance{*options->volts, *options->seconds});
    const MaskResult result = TestMask(window.Frame(), mask);
    std::cout << MaskResultText(result) << '\n';
    return result.passed ? 0 : 1;
}

}  // namespace wavetrak::cli
