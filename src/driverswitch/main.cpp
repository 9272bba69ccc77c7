// wavetrak-usb: replaces the installed USB serial driver files with the copies that lie in the
// program's own folder, then says how it went.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "DriverSwitch.h"
#include "MessageOutput.h"
#include "SwitchOptions.h"

namespace {

// A string_view must not be built from a null pointer, so an unset variable reads as empty, the
// same as one set to nothing.
std::string_view environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Falls back to the user database when HOME is unset or empty. The view may point into getpwuid's
// static storage, so use it before another lookup.
std::string_view homeFolder() {
    const std::string_view home = environmentValue("HOME");
    if (!home.empty()) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

}  // namespace

int main(int argc, char** argv) {
    // The program name is skipped only when there is one, since argc can be 0.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const SwitchOptions options = parseSwitchOptions(arguments);
    switch (options.action) {
        case SwitchOptions::Action::Help:
            std::cout << helpText();
            return kExitSuccess;
        case SwitchOptions::Action::Version:
            std::cout << versionText();
            return kExitSuccess;
        case SwitchOptions::Action::BadOption:
            std::cerr << "wavetrak-usb: " << options.problem
                      << "\nTry 'wavetrak-usb --help' for more information.\n";
            return kExitBadOption;
        case SwitchOptions::Action::Switch:
            break;
    }

    // value_or evaluates its argument even when --system-dir was given, so the environment is read
    // either way.
    const auto systemFolder = options.systemFolder.value_or(
        defaultSystemFolder(environmentValue("WINEPREFIX"), homeFolder()));
    // The driver change is finished before any window is opened, so the exit status does not
    // depend on how the message is shown.
    const SwitchOutcome outcome = switchDrivers(systemFolder, runningProgramFolder());
    showMessage(argc, argv, messageFor(outcome),
                outcome == SwitchOutcome::Success ? MessageKind::Information : MessageKind::Error,
                !options.noGui);
    return exitStatusFor(outcome);
}
