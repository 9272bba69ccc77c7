/*
 * Looks up the first argument in a table of subcommands and hands the remaining ones to the
 * matching function, whose return value becomes the exit code. Help goes to standard output with
 * code 0, while a missing or unknown subcommand prints the usage texts to standard error with code
 * 2.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "CliCommands.h"

namespace {

struct Command {
    std::string_view name;
    int (*run)(wavetrak::cli::Arguments);
    std::string_view usage;
};

// Both the dispatch and the usage text walk this table, so a subcommand added here appears in
// both, and the row order is the order of the printed usage.
constexpr Command Commands[] = {
    {"info", wavetrak::cli::RunInfo, wavetrak::cli::InfoUsage},
    {"export", wavetrak::cli::RunExport, wavetrak::cli::ExportUsage},
    {"render", wavetrak::cli::RunRender, wavetrak::cli::RenderUsage},
    {"report", wavetrak::cli::RunReport, wavetrak::cli::ReportUsage},
    {"capture", wavetrak::cli::RunCapture, wavetrak::cli::CaptureUsage},
    {"send", wavetrak::cli::RunSend, wavetrak::cli::SendUsage},
    {"poll", wavetrak::cli::RunPoll, wavetrak::cli::PollUsage},
    {"plot", wavetrak::cli::RunPlot, wavetrak::cli::PlotUsage},
    {"mask", wavetrak::cli::RunMask, wavetrak::cli::MaskUsage},
    {"spectrum", wavetrak::cli::RunSpectrum, wavetrak::cli::SpectrumUsage},
    {"stats", wavetrak::cli::RunStats, wavetrak::cli::StatsUsage},
    {"remote", wavetrak::cli::RunRemote, wavetrak::cli::RemoteUsage},
};

void PrintUsage(std::ostream& out) {
    for (const Command& command : Commands) out << command.usage;
}

int Usage() {
    PrintUsage(std::cerr);
    return 2;
}

int Help() {
    PrintUsage(std::cout);
    std::cout << '\n' << wavetrak::cli::ExportHelp() << '\n' << wavetrak::cli::PollHelp();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h" || first == "help") return Help();
    // The check on argc above keeps argv + 2 from passing the end; with no further words the range
    // is empty. The views point into argv, which lasts as long as the program.
    const std::vector<std::string_view> words(argv + 2, argv + argc);
    for (const Command& command : Commands) {
        if (command.name == argv[1]) return command.run(words);
    }
    return Usage();
}
