/*
 * Scans one folder without descending into subfolders and returns either a sorted list of data
 * files or an error text that starts with the folder's name. Each early return leaves the list
 * empty, so a caller never gets a partial listing.
 */
#include "files/FrameFolder.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace wavetrak {
namespace {

bool IsDataFileName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".dso";
}

}  // namespace

FrameFolderListing ListFrameFolder(const std::filesystem::path& folder) {
    FrameFolderListing listing;
    const std::string name = folder.string();
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        listing.error = name + ": " + error.message();
        return listing;
    }
    std::size_t seen = 0;
    for (const auto end = std::filesystem::directory_iterator(); entries != end;
         entries.increment(error)) {
        if (error) break;
        // Counts entries of every kind, not just data files: the 100000th still passes and the
        // next one refuses the folder.
        if (++seen > MaxFolderEntries) {
            listing.files.clear();
            listing.error = name + ": more than " + std::to_string(MaxFolderEntries) + " entries";
            return listing;
        }
        // Kept apart from the loop's error, so a dangling link is skipped instead of failing the
        // whole listing.
        std::error_code typeError;
        if (IsDataFileName(entries->path()) && entries->is_regular_file(typeError)) {
            listing.files.push_back(entries->path());
        }
    }
    // Catches a failed increment whichever way the loop ended.
    if (error) {
        listing.files.clear();
        listing.error = name + ": " + error.message();
        return listing;
    }
    if (listing.files.empty()) {
        listing.error = name + ": no frames (data files .DSO) in the folder";
        return listing;
    }
    std::sort(listing.files.begin(), listing.files.end());
    return listing;
}

}  // namespace wavetrak
