/*
 * Prints what a saved frame holds, as aligned text or as one JSON object. RunInfo parses the
 * options, reads the file and loads the frame into a scope window; the settings fields then come
 * from the frame as read, and the readouts and measurements from the window. With --gate the
 * parameter table is measured once more between two screen positions and follows the other rows.
 * Usage errors return 2, an unreadable file 1.
 */
#include <charconv>
#include <iomanip>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "CliCommands.h"
#include "JsonWriter.h"
#include "LoadedWindow.h"
#include "files/DataFile.h"
#include "scope/frame/FrameTexts.h"
#include "scope/gate/MeasurementGate.h"
#include "scope/measure/MoreMeasurements.h"

namespace wavetrak::cli {
namespace {

void PrintText(const TScopeFrame& frame, const ScopeViewModel& window) {
    for (const FrameField& field : FrameSettingsFields()) {
        // setw holds for the next item only, but left and right stay in force, so each row sets
        // its alignment again: names to the left, numbers to the right.
        std::cout << std::left << std::setw(16) << field.name << std::right << std::setw(6)
                  << field.value(frame);
        // Not every field has a text form; those without one show the bare number.
        if (field.text) std::cout << "  " << field.text(frame);
        std::cout << '\n';
    }
    for (const SettingsReadoutField& field : SettingsReadoutFields()) {
        // field.text is a pointer to a member of the readouts, so the table of fields decides
        // which readout each row shows.
        std::cout << std::left << std::setw(16) << field.name << window.Readouts().*field.text
                  << '\n';
    }
    for (std::size_t label = 0; label < ParameterLabelCount; ++label) {
        std::cout << std::left << std::setw(16) << ParameterLabelName(label)
                  << window.Parameters()[label] << '\n';
    }
    for (std::size_t m = 0; m < MoreMeasurementCount; ++m) {
        std::cout << std::left << std::setw(24) << MoreColumnName(m)
                  << MoreMeasurementText(m, window.MoreParameters()[m]) << '\n';
    }
}

void PrintJson(const TScopeFrame& frame, const ScopeViewModel& window,
               const std::optional<ParameterLabels>& gated) {
    JsonObjectWriter json(std::cout);
    for (const FrameField& field : FrameSettingsFields())
        json.Number(field.name, field.value(frame));
    for (const SettingsReadoutField& field : SettingsReadoutFields()) {
        json.String(field.name, window.Readouts().*field.text);
    }
    for (std::size_t label = 0; label < ParameterLabelCount; ++label) {
        json.String(ParameterLabelName(label), window.Parameters()[label]);
    }
    // The more measurements as numbers in their columns' units; null where none.
    for (std::size_t m = 0; m < MoreMeasurementCount; ++m) {
        // NaN stands in for a missing measurement, since Number takes a plain double and 0 would
        // look like a real reading.
        json.Number(MoreColumnName(m),
                    window.MoreParameters()[m].value_or(std::numeric_limits<double>::quiet_NaN()));
    }
    if (!gated) return;
    for (std::size_t label = 0; label < ParameterLabelCount; ++label) {
        json.String("GATE " + std::string(ParameterLabelName(label)), (*gated)[label]);
    }
}

// FROM,TO in divisions from the screen's left edge, 0 <= FROM < TO <= 10.
std::optional<std::pair<double, double>> GateArgument(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // The whole part has to be a number. from_chars skips no spaces and stops at the first foreign
    // character, so "2, 5" fails on the space and "1,2,3" fails because its second part is "2,3".
    const auto number = [](std::string_view part) -> std::optional<double> {
        double value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        return value;
    };
    const std::optional<double> from = number(text.substr(0, comma));
    const std::optional<double> to = number(text.substr(comma + 1));
    // The comparisons are written as negations so that NaN, which from_chars accepts as "nan", is
    // refused too. "2,7.5" passes; "5,5", "-1,3" and "2,11" do not.
    if (!from || !to || !(*from >= 0) || !(*to <= 10) || !(*from < *to)) return std::nullopt;
    return std::pair{*from, *to};
}

// The table over the gate, at the scales the window shows the frame at.
ParameterLabels GateLabels(const ScopeViewModel& window, std::pair<double, double> gate) {
    return MeasureGate(window.Frame(), window.Display(), GateColumnOfDivision(gate.first),
                       GateColumnOfDivision(gate.second));
}

// The gate's rows carry "GATE " before the label's name, so they follow the whole-screen
// rows without mixing with them.
void PrintGateText(const ParameterLabels& labels) {
    for (std::size_t label = 0; label < ParameterLabelCount; ++label) {
        // The + binds tighter than <<, so the prefix and the name are padded as one string. The
        // prefix uses 5 of the 16 places, which leaves 11 for the name before the values lose
        // their column.
        std::cout << std::left << std::setw(16) << "GATE " + std::string(ParameterLabelName(label))
                  << labels[label] << '\n';
    }
}

}  // namespace

int RunInfo(Arguments args) {
    std::string_view file;
    bool asJson = false;
    std::optional<std::pair<double, double>> gate;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--json") {
            // Unlike --gate, this may be repeated without harm.
            asJson = true;
        } else if (arg == "--gate" && !gate) {
            // A missing value and a bad one both leave the gate empty, so the check below handles
            // the two alike. A second --gate does not get here and ends as a usage error.
            gate = i + 1 < args.size() ? GateArgument(args[++i]) : std::nullopt;
            if (!gate) {
                std::cerr << InfoUsage;
                return 2;
            }
        } else if (file.empty() && !arg.starts_with("--")) {
            file = arg;
        } else {
            std::cerr << InfoUsage;
            return 2;
        }
    }
    if (file.empty()) {
        std::cerr << InfoUsage;
        return 2;
    }
    FrameFileResult read = ReadDataFile(std::string(file));
    if (!read.frame) {
        std::cerr << DataFileErrorMessage(read.error, std::string(file)) << '\n';
        return 1;
    }
    // The settings fields are the file's own; the readouts are those of a window showing it.
    const ScopeViewModel window = LoadedWindow(*read.frame);
    // The gate is measured before the output format is chosen, so text and JSON show the same
    // values.
    const std::optional<ParameterLabels> gated =
        gate ? std::optional(GateLabels(window, *gate)) : std::nullopt;
    if (asJson) {
        PrintJson(*read.frame, window, gated);
    } else {
        PrintText(*read.frame, window);
        if (gated) PrintGateText(*gated);
    }
    return 0;
}

}  // namespace wavetrak::cli
