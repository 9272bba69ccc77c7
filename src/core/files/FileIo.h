#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace wavetrak {

// The user-facing text of a file error: "File not found", "File access denied",
// "Disk full", otherwise "I/O error %d" with the system's error number.
std::string FileErrorText(int errorNumber);

// Outcome of a file operation: empty error text means it worked; file names the file
// the error concerns where the operation knows it.
struct FileStatus {
    FileStatus() = default;
    FileStatus(std::string errorText, std::filesystem::path errorFile = {})
        : error(std::move(errorText)), file(std::move(errorFile)) {}

    std::string error;
    std::filesystem::path file;
    bool ok() const { return error.empty(); }
};

// The error text followed by the file it concerns on a line of its own, and what is in
// the way when the name is a folder or its folder is missing; the bare text when no file
// is known.
std::string FileErrorMessage(std::string_view error, const std::filesystem::path& file);
inline std::string FileErrorMessage(const FileStatus& status) {
    return FileErrorMessage(status.error, status.file);
}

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

struct FileToWrite {
    std::filesystem::path path;
    std::string_view bytes;
};
// Files that belong together (a frame and its notes): all are written to temporary
// files first, and only when every one is complete are they renamed over the old ones,
// so a failure before the renames leaves every old file as it was.
FileStatus WriteFilesTogether(std::span<const FileToWrite> files);

}  // namespace wavetrak
