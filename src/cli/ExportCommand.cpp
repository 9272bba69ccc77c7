#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "CliCommands.h"
#include "LoadedWindow.h"
#include "files/DataFile.h"
#include "files/FileIo.h"
#include "scope/PointValues.h"

namespace wavetrak::cli {
namespace {

constexpr std::string_view ExportUsage = "usage: wavetrak-cli export FILE.DSO -o OUT.csv\n";

// Enough digits to give back the double; a missing value is an empty cell.
void AppendNumber(std::string& csv, const std::optional<double>& value) {
    if (!value) return;
    char buffer[40];
    const int length = std::snprintf(buffer, sizeof buffer, "%.10g", *value);
    if (length > 0) csv.append(buffer, static_cast<std::size_t>(length));
}

std::string FrameCsv(const TScopeFrame& frame) {
    const bool withMath = MathIsOn(frame);
    std::string csv =
        withMath ? "time (s),CH1 (V),CH2 (V),MATH (V)\n" : "time (s),CH1 (V),CH2 (V)\n";
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const PointValues values = ValuesAt(frame, i);
        AppendNumber(csv, values.seconds);
        csv += ',';
        AppendNumber(csv, values.ch1Volts);
        csv += ',';
        AppendNumber(csv, values.ch2Volts);
        if (withMath) {
            csv += ',';
            AppendNumber(csv, values.mathVolts);
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace

int RunExport(Arguments args) {
    std::string_view input;
    std::string_view output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size() && output.empty()) {
            output = args[++i];
        } else if (input.empty() && !args[i].starts_with("-")) {
            input = args[i];
        } else {
            std::cerr << ExportUsage;
            return 2;
        }
    }
    if (input.empty() || output.empty()) {
        std::cerr << ExportUsage;
        return 2;
    }
    const FrameFileResult read = ReadDataFile(std::string(input));
    if (!read.frame) {
        std::cerr << read.error << '\n';
        return 1;
    }
    const ScopeViewModel window = LoadedWindow(*read.frame);
    const FileStatus written = WriteWholeFile(std::string(output), FrameCsv(window.Frame()));
    if (!written.ok()) {
        std::cerr << written.error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace wavetrak::cli
