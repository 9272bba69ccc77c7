#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the command line asks for.
struct SwitchOptions {
    enum class Action { Switch, Help, Version, BadOption };
    Action action = Action::Switch;
    std::optional<std::filesystem::path> systemFolder;  // --system-dir DIR
    bool noGui = false;                                 // --no-gui: messages on standard error
    std::string problem;                                // what was wrong, for BadOption
};

// Reads the arguments that follow the program name.
SwitchOptions parseSwitchOptions(std::span<const std::string_view> arguments);

std::string helpText();
std::string versionText();

// The Wine prefix's system folder: $WINEPREFIX/drive_c/windows/system32, else
// HOME/.wine/drive_c/windows/system32.
std::filesystem::path defaultSystemFolder(std::string_view winePrefix, std::string_view home);

// The folder of the running executable; empty when it cannot be read.
std::filesystem::path runningProgramFolder();
