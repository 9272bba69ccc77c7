#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wavetrak {

// The most data files a folder of frames may list; a folder holding more entries than
// this is refused rather than listed without end.
inline constexpr std::size_t MaxFolderEntries = 100000;

struct FrameFolderListing {
    std::vector<std::filesystem::path> files;  // the data files, by name
    std::string error;                         // why the folder cannot be used; empty if ok
};

// The data files (".DSO", any case, regular files or links to them) of a folder such as a
// history export writes, sorted by name, so "frame0001.DSO" comes first and the newest
// last. A folder that cannot be read, holds too many entries or no data file is an error
// that names it.
FrameFolderListing ListFrameFolder(const std::filesystem::path& folder);

}  // namespace wavetrak
