#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wavetrak {

// The user-facing text of a file error: "File not found", "File access denied",
// "Disk full", otherwise "I/O error %d" with the system's error number.
std::string FileErrorText(int errorNumber);

// Outcome of a file operation: empty error text means it worked.
struct FileStatus {
    std::string error;
    bool ok() const { return error.empty(); }
};

struct FileContents {
    std::optional<std::string> bytes;
    std::string error;
};

// Reads a whole file, refusing one larger than maxBytes (error is then sizeError).
FileContents ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                           std::string_view sizeError);
// Creates or replaces the file with the bytes. They are written to a temporary file
// beside it, flushed to the disk and renamed over it, so a failure at any point leaves
// the old file as it was. The new file keeps the old one's permissions; a symbolic link
// stays a link and its target is replaced. A device or pipe is written in place.
FileStatus WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace wavetrak
