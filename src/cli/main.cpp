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

constexpr Command Commands[] = {
    {"info", wavetrak::cli::RunInfo, "info FILE.DSO [--json]"},
    {"export", wavetrak::cli::RunExport, "export FILE.DSO -o OUT.csv|OUT.sr"},
    {"render", wavetrak::cli::RunRender,
     "render FILE.DSO -o OUT.bmp|OUT.png|OUT.svg [--scale 1..8] [--grid board|cross|full]\n"
     "      [--volts1 I] [--volts2 I] [--time I] [--cursor none|time|voltage|pair] [--math 0..5]"},
    {"report", wavetrak::cli::RunReport,
     "report FILE.DSO -o OUT.pdf [--no-scope] [--no-notes] [--page a4|letter] [--time \"TEXT\"]"},
    {"capture", wavetrak::cli::RunCapture,
     "capture --port PATH [--usb] [--baud N] [--parity none|even|odd] -o OUT.DSO "
     "[--picture OUT.BMP]"},
    {"send", wavetrak::cli::RunSend,
     "send --port PATH [--usb] [--baud N] [--parity P] CODE [VALUE ...]"},
    {"poll", wavetrak::cli::RunPoll,
     "poll --port PATH [--usb] [--baud N] [--parity P] [--frames N] [--seconds S] "
     "[--log FILE.csv]"},
};

void PrintUsage(std::ostream& out) {
    out << "usage:\n";
    for (const Command& command : Commands) out << "  wavetrak-cli " << command.usage << '\n';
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
    const std::vector<std::string_view> words(argv + 2, argv + argc);
    for (const Command& command : Commands) {
        if (command.name == argv[1]) return command.run(words);
    }
    return Usage();
}
