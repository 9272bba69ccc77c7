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
// the error concerns where the operation knows it, errorNumber the system's error (0
// when the failure is not the system's).
struct FileStatus {
    FileStatus() = default;
    FileStatus(std::string errorText, std::filesystem::path errorFile = {}, int systemError = 0)
        : error(std::move(errorText)), file(std::move(errorFile)), errorNumber(systemError) {}

    std::string error;
    std::filesystem::path file;
    int errorNumber = 0;
    bool ok() const { return error.empty(); }
};

// The failure of a system call on the file: its text and the system's error number.
FileStatus SystemFileError(int errorNumber, const std::filesystem::path& file = {});

// The error text followed by the file it concerns on a line of its own, with the system's
// description of the error after the name ("kept.pdf: Permission denied"), or that the
// name is a folder or its folder is missing; the bare text when no file is known.
std::string FileErrorMessage(std::string_view error, const std::filesystem::path& file,
                             int errorNumber = 0);
inline std::string FileErrorMessage(const FileStatus& status) {
    return FileErrorMessage(status.error, status.file, status.errorNumber);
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
// the old file as it was. The temporary file's name is short, so it fits wherever the
// file's own name does. The new file keeps the old one's permissions; a symbolic link
// stays a link and its target is replaced (a loop of links is refused). A device, a pipe
// or any other file that is neither regular nor a folder is written in place and never
// replaced.
FileStatus WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// A file that grows after its first bytes (a log): created or replaced with them by the
// policy of WriteWholeFile and left open for appending. The descriptor is that of the
// file now at the path (the regular file renamed into place, or the pipe or device
// itself), so later appends replace nothing; -1 on failure.
FileStatus StartGrowingFile(const std::filesystem::path& path, std::string_view first, int& fd);

struct FileToWrite {
    std::filesystem::path path;
    std::string_view bytes;
};
// Files that belong together (a frame and its notes): all are written to temporary
// files first, and only when every one is complete are they renamed over the old ones,
// so a failure before the renames leaves every old file as it was.
FileStatus WriteFilesTogether(std::span<const FileToWrite> files);

}  // namespace wavetrak
