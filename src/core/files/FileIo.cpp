#include "files/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wavetrak {
namespace {

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports a failure of the close itself (data not written).
    int Close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

FileStatus Failed(int errorNumber) { return {FileErrorText(errorNumber)}; }

FileStatus WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Failed(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

FileStatus WriteAndClose(FileDescriptor& file, std::string_view bytes) {
    FileStatus status = WriteAll(file.get(), bytes);
    if (!status.ok()) return status;
    if (file.Close() != 0) return Failed(errno);
    return {};
}

}  // namespace

std::string FileErrorText(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
        case ENOTDIR:
            return "File not found";
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return "File access denied";
        case ENOSPC:
        case EDQUOT:
            return "Disk full";
        default:
            return "I/O error " + std::to_string(errorNumber);
    }
}

FileContents ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                           std::string_view sizeError) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return {std::nullopt, FileErrorText(errno)};
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return {std::nullopt, FileErrorText(errno)};
    if (S_ISDIR(info.st_mode)) return {std::nullopt, FileErrorText(EISDIR)};
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > maxBytes) {
        return {std::nullopt, std::string(sizeError)};
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {std::nullopt, FileErrorText(errno)};
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > maxBytes) return {std::nullopt, std::string(sizeError)};
    }
    return {std::move(bytes), {}};
}

FileStatus WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) return Failed(errno);
    return WriteAndClose(file, bytes);
}

FileStatus ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = path;
    temporary += ".new";
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) return Failed(errno);
    FileStatus status = WriteAll(file.get(), bytes);
    if (status.ok() && ::fsync(file.get()) != 0) status = Failed(errno);
    if (status.ok() && file.Close() != 0) status = Failed(errno);
    if (status.ok() && std::rename(temporary.c_str(), path.c_str()) != 0) status = Failed(errno);
    if (!status.ok()) ::unlink(temporary.c_str());
    return status;
}

}  // namespace wavetrak
