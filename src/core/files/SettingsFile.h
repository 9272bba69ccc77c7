#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/GlobalSettings.h"
#include "files/FileIo.h"
#include "files/IniFile.h"

namespace wavetrak {

inline constexpr char SettingsFileName[] = "KX2600.ini";

// Reads every key with its default, in the order the program always has.
GlobalSettings LoadSettings(const IniFile& ini);
// Writes every key into the document; keys and sections we do not own stay.
void SaveSettings(const GlobalSettings& settings, IniFile& ini);

// Where the settings file lives: $XDG_CONFIG_HOME/wavetrak, else ~/.config/wavetrak.
std::filesystem::path SettingsFilePath(const char* xdgConfigHome, const char* home);
// The same, from this process's environment.
std::filesystem::path SettingsFilePath();

struct LoadedSettings {
    GlobalSettings settings;
    // Why the file was not used, naming it: empty when it was read or is not there.
    std::string problem;
};

// A missing file gives the defaults without a word; one that is there but is no readable
// regular file of at most 1 MB gives the defaults and the problem. Never waits on a pipe.
LoadedSettings LoadSettingsFile(const std::filesystem::path& path);
// On failure the error is "Unable to write to KX2600.ini", with the file and the system's
// cause where there is one, and the file is as it was.
FileStatus SaveSettingsFile(const GlobalSettings& settings, const std::filesystem::path& path);

// The folder an XDG base directory variable names; nothing when it is unset, empty or a
// relative path, which the XDG rules say to ignore.
std::optional<std::filesystem::path> XdgFolder(const char* value);

}  // namespace wavetrak
