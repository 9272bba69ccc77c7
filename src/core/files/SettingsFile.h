#pragma once

#include <filesystem>

#include "files/FileIo.h"
#include "files/GlobalSettings.h"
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

// A missing or unreadable file gives the defaults, without a message.
GlobalSettings LoadSettingsFile(const std::filesystem::path& path);
// On failure the error is "Unable to write to KX2600.ini", with the file and the system's
// cause where there is one, and the file is as it was.
FileStatus SaveSettingsFile(const GlobalSettings& settings, const std::filesystem::path& path);

}  // namespace wavetrak
