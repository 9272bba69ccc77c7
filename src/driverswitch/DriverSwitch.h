#pragma once

#include <array>
#include <filesystem>
#include <string_view>

// One driver file the utility installs.
struct DriverFile {
    std::string_view name;
    bool inDriversFolder;  // goes to the system folder's "drivers" subfolder
    bool reported;         // its copy decides the message; the others fail silently
};

// Copied in this order from the program's folder.
inline constexpr std::array<DriverFile, 4> kDriverFiles{{
    {"FTD2XX.dll", false, false},
    {"FTD2XXUN.INI", false, false},
    {"FTD2XXUN.EXE", false, false},
    {"FTD2XX.sys", true, true},
}};

inline constexpr std::string_view kDriversFolderName = "drivers";

enum class SwitchOutcome { Success, Failed, DriverAbsent };

inline constexpr std::string_view kSuccessMessage =
    " Change Driver Success.\n Reboot Your Computer. ";
inline constexpr std::string_view kFailedMessage = " Change Driver Failed.";
inline constexpr std::string_view kDriverAbsentMessage = "Setup USB Driver, Before Driver Update.";

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitDriverAbsent = 2;
inline constexpr int kExitBadOption = 64;

// When a driver is installed under systemFolder, copies every file of kDriverFiles from
// programFolder over the installed one; otherwise copies nothing. A programFolder that is not
// absolute (the program's location could not be read) provides no files.
SwitchOutcome switchDrivers(const std::filesystem::path& systemFolder,
                            const std::filesystem::path& programFolder);

std::string_view messageFor(SwitchOutcome outcome);
int exitStatusFor(SwitchOutcome outcome);
