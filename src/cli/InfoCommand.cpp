#include <iomanip>
#include <iostream>
#include <limits>
#include <string>

#include "CliCommands.h"
#include "JsonWriter.h"
#include "LoadedWindow.h"
#include "files/DataFile.h"
#include "scope/frame/FrameTexts.h"
#include "scope/measure/MoreMeasurements.h"

namespace wavetrak::cli {
namespace {

void PrintText(const TScopeFrame& frame, const ScopeViewModel& window) {
    for (const FrameField& field : FrameSettingsFields()) {
        std::cout << std::left << std::setw(16) << field.name << std::right << std::setw(6)
                  << field.value(frame);
        if (field.text) std::cout << "  " << field.text(frame);
        std::cout << '\n';
    }
    for (const SettingsReadoutField& field : SettingsReadoutFields()) {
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

void PrintJson(const TScopeFrame& frame, const ScopeViewModel& window) {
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
        json.Number(MoreColumnName(m),
                    window.MoreParameters()[m].value_or(std::numeric_limits<double>::quiet_NaN()));
    }
}

}  // namespace

int RunInfo(Arguments args) {
    std::string_view file;
    bool asJson = false;
    for (std::string_view arg : args) {
        if (arg == "--json") {
            asJson = true;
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
    if (asJson) {
        PrintJson(*read.frame, window);
    } else {
        PrintText(*read.frame, window);
    }
    return 0;
}

}  // namespace wavetrak::cli
