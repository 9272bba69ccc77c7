#pragma once

#include <filesystem>
#include <string_view>

// The file whose presence anywhere under the system folder says a driver is installed.
inline constexpr std::string_view kDriverLibraryName = "FTD2XX.dll";

// Whether two file names are the same when letter case is ignored (ASCII, as the driver
// file names are).
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// Depth-first search of systemFolder and its subfolders for kDriverLibraryName in any letter
// case. A folder that cannot be opened gives no entries; symbolic links to folders are not
// followed, so a link loop cannot trap the search.
bool driverInstalled(const std::filesystem::path& systemFolder);
