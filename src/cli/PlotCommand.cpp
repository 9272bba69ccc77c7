/*
 * Draws one column of a trend log as a PNG or SVG picture. RunPlot settles the options, the format
 * and the column before it reads the log, so a mistyped command returns 2 without touching a file.
 * The log is then laid out once, encoded in memory and written; a log that cannot be read or a
 * picture that cannot be written returns 1.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "CliCommands.h"
#include "files/FileIo.h"
#include "files/TrendLogReader.h"
#include "scope/encode/PngImage.h"
#include "scope/trend/TrendLine.h"
#include "scope/trend/TrendPlotPicture.h"

namespace wavetrak::cli {
namespace {

// The size of the picture; the desktop's Trend page draws at the size of the page.
constexpr std::int64_t PlotWidth = 720;
constexpr std::int64_t PlotHeight = 360;

struct PlotOptions {
    std::string input;
    std::string column;
    std::string output;
};

std::optional<PlotOptions> ParsePlotOptions(Arguments args) {
    PlotOptions options;
    // Kept apart from the name, so that an empty --column "" counts as given and gets the message
    // about unknown columns instead of the bare usage.
    bool columnGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!arg.starts_with("-")) {
            if (!options.input.empty()) return std::nullopt;
            options.input = arg;
            continue;
        }
        if (i + 1 >= args.size()) return std::nullopt;
        const std::string_view value = args[++i];
        if (arg == "-o") {
            // A repeated -o or --column replaces the earlier one, whereas a second input file is
            // an error.
            options.output = value;
        } else if (arg == "--column") {
            options.column = value;
            columnGiven = true;
        } else {
            return std::nullopt;
        }
    }
    if (options.input.empty() || options.output.empty() || !columnGiven) return std::nullopt;
    return options;
}

enum class PlotFormat { Png, Svg };

std::optional<PlotFormat> PlotFormatOf(const std::string& name) {
    // Only the last extension counts, in either case: "run.old.PNG" is a PNG. A file named just
    // ".png" has no extension by the rules of std::filesystem and is refused.
    std::string extension = std::filesystem::path(name).extension().string();
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png") return PlotFormat::Png;
    if (extension == ".svg") return PlotFormat::Svg;
    return std::nullopt;
}

std::optional<std::size_t> ColumnNamed(std::string_view name) {
    for (std::size_t label = 0; label < ParameterLabelCount; ++label) {
        // The match is exact, including case and spaces; the index found is what the layout uses
        // to pick the column.
        if (TrendColumnName(label) == name) return label;
    }
    return std::nullopt;
}

void ListColumns(std::ostream& out) {
    out << "the log's columns are:\n";
    for (std::size_t label = 0; label < ParameterLabelCount; ++label) {
        out << "  \"" << TrendColumnName(label) << "\"\n";
    }
}

}  // namespace

int RunPlot(Arguments args) {
    const std::optional<PlotOptions> options = ParsePlotOptions(args);
    // Empty both when parsing failed and when the extension is unknown, so the single check below
    // covers both and options can be dereferenced after it.
    const std::optional<PlotFormat> format = options ? PlotFormatOf(options->output) : std::nullopt;
    if (!format) {
        std::cerr << PlotUsage;
        return 2;
    }
    const std::optional<std::size_t> column = ColumnNamed(options->column);
    if (!column) {
        // Lists the valid names, since they have to be typed exactly as the log spells them.
        std::cerr << "--column \"" << options->column << "\": a trend log has no such column; ";
        ListColumns(std::cerr);
        return 2;
    }
    const TrendLogRead read = ReadTrendLog(options->input);
    if (!read.series) {
        std::cerr << read.error << '\n';
        return 1;
    }
    const TrendPlotLayout layout =
        LayOutTrendPlot(*read.series, *column, PlotWidth, PlotHeight, options->column);
    // Both formats are made from the same layout, so they show the same plot at the same size.
    const std::string bytes =
        *format == PlotFormat::Png ? EncodePng(DrawTrendPlot(layout)) : TrendPlotSvg(layout);
    const FileStatus written = WriteWholeFile(options->output, bytes);
    if (!written.ok()) {
        std::cerr << FileErrorMessage(written) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace wavetrak::cli
