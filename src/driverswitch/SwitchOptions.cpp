/*
 * Reads the command line into a SwitchOptions value and supplies the help text, the version text
 * and the default folders. Parsing goes left to right and stops at the first help, version or bad
 * argument. The folder lookups are separate, so the caller decides when a default is needed.
 */
#include "SwitchOptions.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSystemDirOption = "--system-dir";

// Starts from fresh options, so settings read before the bad argument are dropped.
SwitchOptions badOption(std::string problem) {
    SwitchOptions options;
    options.action = SwitchOptions::Action::BadOption;
    options.problem = std::move(problem);
    return options;
}

}  // namespace

// The first deciding argument wins: "--help --bogus" asks for help, while "--bogus --help" is a
// bad option. A repeated --system-dir keeps the last folder.
SwitchOptions parseSwitchOptions(std::span<const std::string_view> arguments) {
    SwitchOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.action = SwitchOptions::Action::Help;
            return options;
        }
        if (argument == "--version") {
            options.action = SwitchOptions::Action::Version;
            return options;
        }
        if (argument == "--no-gui") {
            options.noGui = true;
            continue;
        }
        std::string_view folder;
        if (argument == kSystemDirOption) {
            if (i + 1 == arguments.size()) return badOption("--system-dir needs a folder");
            // The next argument is consumed as the folder, whatever it looks like, and the index
            // moves past it.
            folder = arguments[++i];
        } else if (argument.starts_with("--system-dir=")) {
            // The option name has 12 characters and the equals sign makes 13, so
            // "--system-dir=/tmp/sys" yields "/tmp/sys".
            folder = argument.substr(kSystemDirOption.size() + 1);
        } else {
            return badOption("unknown argument '" + std::string(argument) + "'");
        }
        // Catches both an empty separate argument and "--system-dir=" with nothing after it.
        if (folder.empty()) return badOption("--system-dir needs a folder");
        options.systemFolder = fs::path(folder);
    }
    return options;
}

// The file names and exit statuses are written out by hand here, so a change to kDriverFiles or
// the kExit constants needs a matching change in this text.
std::string helpText() {
    return "Usage: wavetrak-usb [--system-dir DIR] [--no-gui]\n"
           "\n"
           "Replaces the installed USB serial driver of the KX2600 link with the driver files\n"
           "that lie in this program's folder: FTD2XX.dll, FTD2XXUN.INI and FTD2XXUN.EXE go\n"
           "to the system folder, FTD2XX.sys to its drivers subfolder.\n"
           "The program changes files in the system folder, and only when a driver is already\n"
           "installed there (FTD2XX.dll in the system folder or below, in any letter case).\n"
           "It may give the system folder's owner write permission on it; read-only driver\n"
           "files are not replaced. The result is shown in a message box, or on standard\n"
           "error when there is no display.\n"
           "\n"
           "Options:\n"
           "  --system-dir DIR  the system folder (default: the Wine prefix's,\n"
           "                    $WINEPREFIX/drive_c/windows/system32, else\n"
           "                    ~/.wine/drive_c/windows/system32)\n"
           "  --no-gui          show the result on standard error, not in a message box\n"
           "  --help            show this text\n"
           "  --version         show the version\n"
           "\n"
           "Exit status: 0 the driver files were replaced, 1 the driver change failed,\n"
           "2 no driver is installed, 64 a bad option.\n";
}

std::string versionText() {
    // The literals are joined at compile time, so WAVETRAK_VERSION must expand to a string
    // literal.
    return "wavetrak-usb " WAVETRAK_VERSION "\n";
}

fs::path defaultSystemFolder(std::string_view winePrefix, std::string_view home) {
    const fs::path prefix = winePrefix.empty() ? fs::path(home) / ".wine" : fs::path(winePrefix);
    return prefix / "drive_c" / "windows" / "system32";
}

fs::path runningProgramFolder() {
    std::error_code ec;
    // On Linux this link names the running executable. An empty result is not absolute, so
    // copyDriverFile then refuses each copy.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program.parent_path();
}
