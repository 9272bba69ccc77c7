#include "files/TrendLogFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <string>

namespace wavetrak {

FileStatus TrendLogFile::Start(const std::filesystem::path& path, std::string_view header) {
    Stop();
    std::string first(header);
    first += '\n';
    int fd = -1;
    if (FileStatus started = StartGrowingFile(path, first, fd); !started.ok()) return started;
    fd_ = fd;
    path_ = path;
    lines_ = 0;
    goodSize_ = first.size();
    return {};
}

FileStatus TrendLogFile::Append(std::string_view line) {
    if (fd_ < 0) return SystemFileError(EBADF, path_);
    std::string text(line);
    text += '\n';
    std::string_view rest(text);
    while (!rest.empty()) {
        const ssize_t written = ::write(fd_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            // A part of a line would read as a damaged value: the file ends at the last
            // whole line. (A pipe or device cannot be cut, and has nothing to keep.)
            [[maybe_unused]] const int cut = ::ftruncate(fd_, static_cast<off_t>(goodSize_));
            Stop();
            return SystemFileError(error, path_);
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    goodSize_ += text.size();
    ++lines_;
    return {};
}

void TrendLogFile::Flush() {
    if (fd_ < 0) return;
    // Starts the write-out and returns; waiting for the disk would stall the caller.
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void TrendLogFile::Stop() {
    if (fd_ < 0) return;
    Flush();
    ::close(fd_);
    fd_ = -1;
}

}  // namespace wavetrak
