/*
 * Writes a PDF report of one data file. RunReport parses the options, loads the user's settings
 * and has OpenedWindow turn the file into a ReportWindow with picture and notes; after that
 * RunWithGuiApplication starts the Qt application and writes the pages. Wrong options end with
 * code 2 and an unreadable data file with 1, both before Qt is started.
 */
#include <QGuiApplication>
#include <QPageSize>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "CliCommands.h"
#include "LoadedWindow.h"
#include "ReportJob.h"
#include "UserSettings.h"
#include "files/DataCommands.h"
#include "print/PrintReport.h"

namespace wavetrak::cli {
namespace {

struct ReportOptions {
    std::string input;
    std::string output;
    ReportPages pages;
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    std::optional<std::string> time;
};

std::optional<ReportOptions> ParseReportOptions(Arguments args) {
    ReportOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // The two options without a value must be tested before the branch that takes the next
        // word, or they would swallow it.
        if (arg == "--no-scope") {
            options.pages.ScopeData = false;
        } else if (arg == "--no-notes") {
            options.pages.Notes = false;
        } else if (!arg.starts_with("-")) {
            if (!options.input.empty()) return std::nullopt;
            options.input = arg;
        } else if (i + 1 >= args.size()) {
            return std::nullopt;
        } else if (const std::string_view value = args[++i]; arg == "-o") {
            options.output = value;
        } else if (arg == "--time") {
            options.time = std::string(value);
        } else if (arg == "--page" && (value == "a4" || value == "letter")) {
            options.pageSize = value == "a4" ? QPageSize::A4 : QPageSize::Letter;
        } else {
            return std::nullopt;
        }
    }
    if (options.input.empty() || options.output.empty()) return std::nullopt;
    return options;
}

// The window a File > Open of the data file makes, its picture drawn in the user's colours.
std::optional<ReportWindow> OpenedWindow(const std::string& input, const DisplayColors& colors) {
    OpenedData opened = OpenFrameAndNotes(input);
    if (!opened.frame) {
        std::cerr << DataFileErrorMessage(opened.error, input) << '\n';
        return std::nullopt;
    }
    // Unreadable notes do not stop the report; the message is printed and the work goes on.
    if (!opened.notesError.empty()) {
        std::cerr << FileErrorMessage(opened.notesError, NotesFileName(input)) << '\n';
    }
    ScopeViewModel model = LoadedWindow(*opened.frame);
    ScopeRaster bitmap;
    ScopeRaster screen;
    model.Paint(ScopeViewUpdate{RedrawFull, 0, 0, std::nullopt}, colors, bitmap, screen);
    // Notes read with the data file come first; without them the model's own lines are used.
    std::vector<std::string> notes = opened.notes ? *opened.notes : model.NotesLines();
    return ReportWindowOf(model, bitmap, std::move(notes));
}

// Fonts and the PDF writer need a GUI application; it never opens a window, so it runs
// on the offscreen platform and needs no display.
int RunWithGuiApplication(const ReportOptions& options, const ReportWindow& window,
                          const DisplayColors& colors) {
    // Qt keeps referring to argc and argv while the application lives, so they are locals of this
    // function and declared before it. The count of 3 leaves out the closing null pointer.
    int argc = 3;
    char name[] = "wavetrak-cli";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* argv[] = {name, platformOption, platform, nullptr};
    QGuiApplication application(argc, argv);
    // With --time the clock returns the given text unchanged, so repeated reports can carry the
    // same time. The lambda holds its own copy of the text.
    const ReportClock clock = options.time ? ReportClock([text = *options.time] { return text; })
                                           : ReportClock(ReportTimeNow);
    // The name as given: a file name is bytes, whatever their encoding.
    const FileStatus written =
        WritePdfReport(std::filesystem::path(options.output), options.pageSize, window, colors,
                       options.pages, clock);
    if (!written.ok()) {
        std::cerr << FileErrorMessage(written) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int RunReport(Arguments args) {
    const std::optional<ReportOptions> options = ParseReportOptions(args);
    if (!options) {
        std::cerr << ReportUsage;
        return 2;
    }
    const GlobalSettings settings = LoadUserSettings(std::cerr);
    const std::optional<ReportWindow> window = OpenedWindow(options->input, settings.Colors);
    // OpenedWindow has already printed the reason.
    if (!window) return 1;
    return RunWithGuiApplication(*options, *window, settings.Colors);
}

}  // namespace wavetrak::cli
