/*
 * Converts one saved frame to a CSV or a sigrok session, chosen by the ending of the output name.
 * RunExport checks the whole command line before it reads a file, passes the frame through a scope
 * window, encodes it in memory and writes the result last. Usage errors return 2, and failures to
 * read, encode or write return 1.
 */
#include <cctype>
#include <iostream>
#include <optional>
#include <string>

#include "CliCommands.h"
#include "LoadedWindow.h"
#include "files/DataFile.h"
#include "files/FileIo.h"
#include "files/SigrokSessionFile.h"
#include "scope/encode/FrameCsv.h"
#include "scope/session/SessionData.h"

namespace wavetrak::cli {
namespace {

enum class ExportFormat { Csv, Session };

// Gives nothing for another ending, and also for the empty name left when no -o was given, so the
// caller needs one check for both.
std::optional<ExportFormat> FormatOf(std::string_view name) {
    if (EndsWith(name, ".csv")) return ExportFormat::Csv;
    if (EndsWith(name, ".sr")) return ExportFormat::Session;
    return std::nullopt;
}

// The file's bytes, or the reason there are none. A reference adds its columns to a CSV;
// a session has no place for it.
SessionFileBytes Exported(const TScopeFrame& frame, ExportFormat format,
                          const std::optional<TScopeFrame>& reference) {
    if (format == ExportFormat::Csv) {
        // The second member is the error text; it stays empty, so a CSV passes the caller's error
        // check.
        return {reference ? FrameCsv(frame, *reference) : FrameCsv(frame), {}};
    }
    return EncodeSigrokSession(SessionDataOf(frame));
}

}  // namespace

std::string_view ExportHelp() {
    return "Exports (wavetrak-cli export FILE.DSO -o OUT, the format by OUT's name):\n"
           "  OUT.csv  the 500 points: time (s) from the trigger point (negative before it),\n"
           "           CH1 (V), CH2 (V), and MATH (V) when maths is on; a value that is not\n"
           "           known is an empty cell; with --reference REF.DSO also REF CH1 (V)\n"
           "           and REF CH2 (V), the reference's volts at each point's time\n"
           "             wavetrak-cli export run1.DSO -o run1.csv\n"
           "  OUT.sr   a session for the sigrok tools (PulseView, sigrok-cli): analog\n"
           "           channels CH1 and CH2 in volts, the same numbers as the CSV, at 50\n"
           "           samples a division of the time base\n"
           "             wavetrak-cli export run1.DSO -o run1.sr\n"
           "  What a session cannot carry: a channel switched off is left out, and so is\n"
           "  the maths trace and a channel whose volts per division is damaged; a damaged\n"
           "  probe counts as x1 (in the CSV too); a damaged time base, or no channel\n"
           "  left, writes no file.\n";
}

int RunExport(Arguments args) {
    std::string_view input;
    std::string_view output;
    std::string_view referenceFile;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option counts only once and only with a word after it. A second -o, or one at the
        // very end, fails this test, is no input name either because of its dash, and so ends in
        // the usage error.
        if (args[i] == "-o" && i + 1 < args.size() && output.empty()) {
            output = args[++i];
        } else if (args[i] == "--reference" && i + 1 < args.size() && referenceFile.empty()) {
            referenceFile = args[++i];
        } else if (input.empty() && !args[i].starts_with("-")) {
            input = args[i];
        } else {
            std::cerr << ExportUsage;
            return 2;
        }
    }
    const std::optional<ExportFormat> format = FormatOf(output);
    // A reference is refused for a session rather than silently dropped: "-o run1.sr --reference
    // ref.DSO" returns 2 before either file is read.
    if (input.empty() || !format || (!referenceFile.empty() && *format != ExportFormat::Csv)) {
        std::cerr << ExportUsage << ExportHelp();
        return 2;
    }
    const FrameFileResult read = ReadDataFile(std::string(input));
    if (!read.frame) {
        std::cerr << DataFileErrorMessage(read.error, std::string(input)) << '\n';
        return 1;
    }
    std::optional<TScopeFrame> reference;
    if (!referenceFile.empty()) {
        const FrameFileResult readReference = ReadDataFile(std::string(referenceFile));
        if (!readReference.frame) {
            std::cerr << DataFileErrorMessage(readReference.error, std::string(referenceFile))
                      << '\n';
            return 1;
        }
        // From here an empty reference means that none was asked for, as an unreadable one has
        // already returned.
        reference = readReference.frame;
    }
    const ScopeViewModel window = LoadedWindow(*read.frame);
    // The window's frame is exported, not the one just read, so the output follows what a window
    // shows after loading the file.
    const SessionFileBytes exported = Exported(window.Frame(), *format, reference);
    // Checked before the write, so a frame that cannot be encoded leaves an existing output file
    // untouched.
    if (!exported.error.empty()) {
        std::cerr << output << ": " << exported.error << '\n';
        return 1;
    }
    const FileStatus written = WriteWholeFile(std::string(output), exported.bytes);
    if (!written.ok()) {
        std::cerr << FileErrorMessage(written) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace wavetrak::cli
