/*
 * Computes the spectrum of one trace in a data file and writes it as CSV, PNG or SVG, chosen by
 * the output name's ending. RunSpectrum takes the samples of the chosen source from the frame,
 * transforms them with the chosen window, looks for peaks and passes it all to Encoded for the
 * file's bytes. Once the file is written, the main peak is printed as well. Exit code 2 means
 * wrong options, 1 a file that cannot be read or written or a trace that gives no spectrum.
 */
#include <iostream>
#include <optional>
#include <string>

#include "CliCommands.h"
#include "UserSettings.h"
#include "files/DataFile.h"
#include "files/FileIo.h"
#include "scope/encode/PngImage.h"
#include "scope/spectrum/Spectrum.h"
#include "scope/spectrum/SpectrumCsv.h"
#include "scope/spectrum/SpectrumPeaks.h"
#include "scope/spectrum/SpectrumPicture.h"

namespace wavetrak::cli {
namespace {

enum class SpectrumFormat { Csv, Png, Svg };

struct SpectrumOptions {
    std::string input;
    std::string output;
    // Set together with the output name. As -o is required, a successful parse has replaced this
    // default.
    SpectrumFormat format = SpectrumFormat::Csv;
    SpectrumSource source = SpectrumSource::Ch1;
    SpectrumWindow window = SpectrumWindow::Hann;
    SpectrumUnit unit;
};

std::optional<SpectrumFormat> SpectrumFormatOf(std::string_view name) {
    if (EndsWith(name, ".csv")) return SpectrumFormat::Csv;
    if (EndsWith(name, ".png")) return SpectrumFormat::Png;
    if (EndsWith(name, ".svg")) return SpectrumFormat::Svg;
    return std::nullopt;
}

// dBm is the core's too, but the command offers the three units its usage names.
std::optional<SpectrumUnit> CommandUnit(std::string_view name) {
    if (name == "dbm") return std::nullopt;
    return SpectrumUnitNamed(name);
}

std::optional<SpectrumOptions> ParseSpectrumOptions(Arguments args) {
    SpectrumOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!arg.starts_with("-")) {
            // A second word without a dash is refused; there is one input.
            if (!options.input.empty()) return std::nullopt;
            options.input = arg;
            continue;
        }
        if (i + 1 >= args.size()) return std::nullopt;
        const std::string_view value = args[++i];
        if (arg == "-o") {
            // The ending is judged while parsing, so a name with an unknown one is refused before
            // the data file is read. If -o is repeated, name and format are replaced together and
            // stay in step.
            const std::optional<SpectrumFormat> format = SpectrumFormatOf(value);
            if (!format) return std::nullopt;
            options.output = value;
            options.format = *format;
        } else if (arg == "--channel") {
            const auto source = SpectrumSourceNamed(value);
            if (!source) return std::nullopt;
            options.source = *source;
        } else if (arg == "--window") {
            const auto window = SpectrumWindowNamed(value);
            if (!window) return std::nullopt;
            options.window = *window;
        } else if (arg == "--unit") {
            const auto unit = CommandUnit(value);
            // Also reached for dbm, which CommandUnit turns away although the core knows it.
            if (!unit) return std::nullopt;
            options.unit = *unit;
        } else {
            return std::nullopt;
        }
    }
    if (options.input.empty() || options.output.empty()) return std::nullopt;
    return options;
}

ColorRef SourceColor(SpectrumSource source, const DisplayColors& colors) {
    switch (source) {
        case SpectrumSource::Ch1:
            return colors.Ch1;
        case SpectrumSource::Ch2:
            return colors.Ch2;
        case SpectrumSource::Math:
            // The maths trace leaves the switch and takes the Merge colour below.
            break;
    }
    return colors.Merge;
}

std::string Encoded(const SpectrumOptions& options, const Spectrum& spectrum,
                    const SpectrumPeaks& peaks) {
    // CSV has no colours, so it returns before the user's settings are loaded, and a message from
    // loading them cannot appear for it.
    if (options.format == SpectrumFormat::Csv) {
        return SpectrumCsv(spectrum, options.source, options.unit);
    }
    // In the user's colours, as the scope screen's pictures are.
    const DisplayColors colors = LoadUserSettings(std::cerr).Colors;
    // SVG and PNG are made from this one scene, so both show the same plot scale, peaks and
    // colours. The scale is worked out for the chosen unit, as the levels are.
    const SpectrumScene scene{spectrum,
                              peaks,
                              options.unit,
                              PlotScaleFor(spectrum, options.unit),
                              SourceColor(options.source, colors),
                              colors.Grid,
                              colors.Cursor};
    if (options.format == SpectrumFormat::Svg) return SpectrumSvg(scene);
    ScopeRaster raster;
    DrawSpectrum(scene, raster);
    return EncodePng(raster);
}

}  // namespace

int RunSpectrum(Arguments args) {
    const std::optional<SpectrumOptions> options = ParseSpectrumOptions(args);
    if (!options) {
        std::cerr << SpectrumUsage;
        return 2;
    }
    FrameFileResult read = ReadDataFile(options->input);
    if (!read.frame) {
        std::cerr << DataFileErrorMessage(read.error, options->input) << '\n';
        return 1;
    }
    const SpectrumSamplesResult samples = SamplesOf(*read.frame, options->source);
    // Samples that are missing come with a refusal text, which is printed after the file's name.
    if (!samples.samples) {
        std::cerr << "No spectrum of " << options->input << ": " << samples.refusal << '\n';
        return 1;
    }
    SpectrumAnalyser analyser;
    const Spectrum spectrum = analyser.Transform(*samples.samples, options->window);
    // The peaks are found once and used twice, in the picture and in the line printed at the end.
    const SpectrumPeaks peaks = FindPeaks(spectrum);
    // Encoded has returned the complete bytes before the write begins, so the output file is not
    // touched while the picture is still being made.
    const FileStatus written = WriteWholeFile(options->output, Encoded(*options, spectrum, peaks));
    if (!written.ok()) {
        std::cerr << FileErrorMessage(written) << '\n';
        return 1;
    }
    // A spectrum may have no peak; the file is then written all the same and nothing is printed.
    // The peak keeps its level as an rms value, which is converted to the chosen unit here.
    if (peaks.peak) {
        std::cout << "peak " << FrequencyText(peaks.peak->frequency) << ' '
                  << LevelText(LevelIn(peaks.peak->rms, options->unit), options->unit) << '\n';
    }
    return 0;
}

}  // namespace wavetrak::cli
