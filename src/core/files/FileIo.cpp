#include "files/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <span>
#include <system_error>
#include <vector>

namespace wavetrak {
namespace {

// Closes the descriptor on every path out of a function.
class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    void Reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Hands the descriptor on; this no longer closes it.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now and reports a failure of the close itself (data not written).
    int Close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_ = -1;
};

FileStatus Failed(int errorNumber) {
    return SystemFileError(errorNumber);
}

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

// Follows symbolic links to the file they name, which may not exist yet; none after too
// many links (a loop).
std::optional<std::filesystem::path> LinkTarget(std::filesystem::path path) {
    constexpr int MaxLinks = 40;
    for (int hop = 0; hop < MaxLinks; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error)) return path;
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

// A new file beside the target, its name not taken by anything; -1 with errno set when
// none can be made. Created with the mode a new file gets from the umask. The name does
// not grow with the target's, so it fits in any folder the target's name fits in.
int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary) {
    static_assert(sizeof(unsigned) >= 4);
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[16];
        std::snprintf(name, sizeof name, ".wt-%08x", static_cast<unsigned>(random()));
        temporary = target.parent_path() / name;
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The replacement gets the old file's mode and, where the user may, its owner and group.
FileStatus KeepPermissions(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) return Failed(errno);
    if (::fchmod(fd, old.st_mode & 07777) != 0) return Failed(errno);
    return {};
}

FileStatus WriteInPlace(const std::filesystem::path& path, std::string_view bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (file.get() < 0) return Failed(errno);
    return WriteAndClose(file, bytes);
}

// The rename reaches the disk with the folder; a folder that cannot be synced still has
// the new file, so this reports nothing.
void SyncFolder(const std::filesystem::path& target) {
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

FileStatus SystemFileError(int errorNumber, const std::filesystem::path& file) {
    return {FileErrorText(errorNumber), file, errorNumber};
}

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

std::string FileErrorMessage(std::string_view error, const std::filesystem::path& file,
                             int errorNumber) {
    std::string message(error);
    if (file.empty()) return message;
    message.append("\n").append(file.string());
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        message.append(" is a folder.");
    } else if (const std::filesystem::path folder = file.parent_path();
               !folder.empty() && !std::filesystem::exists(folder, ignored)) {
        message.append(": the folder ").append(folder.string()).append(" does not exist.");
    } else if (errorNumber != 0) {
        message.append(": ").append(std::system_category().message(errorNumber));
    }
    return message;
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

// One file of a set on its way to the disk: written in full to a temporary file beside
// its target, or (a device or pipe) due to be written in place.
struct PreparedFile {
    std::filesystem::path target;
    std::filesystem::path temporary;  // empty when written in place
    std::string_view bytes;
};

// The temporary file stays open in temporaryFile, for the caller to close or keep.
FileStatus Prepare(const FileToWrite& file, PreparedFile& prepared, FileDescriptor& temporaryFile) {
    const std::optional<std::filesystem::path> target = LinkTarget(file.path);
    if (!target) return Failed(ELOOP);
    prepared.target = *target;
    prepared.bytes = file.bytes;
    struct stat old {};
    const bool exists = ::stat(target->c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return Failed(EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return {};
    // A file the user may not write is refused, as writing it in place would be.
    if (exists && ::access(target->c_str(), W_OK) != 0) return Failed(errno);
    temporaryFile.Reset(CreateTemporaryBeside(*target, prepared.temporary));
    if (temporaryFile.get() < 0) {
        const int error = errno;
        prepared.temporary.clear();
        return Failed(error);
    }
    FileStatus status = exists ? KeepPermissions(temporaryFile.get(), old) : FileStatus{};
    if (status.ok()) status = WriteAll(temporaryFile.get(), file.bytes);
    if (status.ok() && ::fsync(temporaryFile.get()) != 0) status = Failed(errno);
    return status;
}

FileStatus PrepareAndClose(const FileToWrite& file, PreparedFile& prepared) {
    FileDescriptor temporaryFile;
    FileStatus status = Prepare(file, prepared, temporaryFile);
    if (status.ok() && temporaryFile.get() >= 0 && temporaryFile.Close() != 0) {
        status = Failed(errno);
    }
    return status;
}

FileStatus RenameIntoPlace(const PreparedFile& prepared) {
    if (std::rename(prepared.temporary.c_str(), prepared.target.c_str()) != 0) {
        return Failed(errno);
    }
    SyncFolder(prepared.target);
    return {};
}

FileStatus Commit(const PreparedFile& prepared) {
    if (prepared.temporary.empty()) return WriteInPlace(prepared.target, prepared.bytes);
    return RenameIntoPlace(prepared);
}

void Discard(std::span<const PreparedFile> prepared) {
    for (const PreparedFile& file : prepared) {
        if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
    }
}

FileStatus WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    const FileToWrite file{path, bytes};
    return WriteFilesTogether(std::span(&file, 1));
}

FileStatus WriteFilesTogether(std::span<const FileToWrite> files) {
    std::vector<PreparedFile> prepared;
    prepared.reserve(files.size());
    for (const FileToWrite& file : files) {
        FileStatus status = PrepareAndClose(file, prepared.emplace_back());
        if (!status.ok()) {
            Discard(prepared);
            status.file = file.path;
            return status;
        }
    }
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        FileStatus status = Commit(prepared[i]);
        if (!status.ok()) {
            Discard(std::span(prepared).subspan(i));
            status.file = files[i].path;
            return status;
        }
    }
    return {};
}

FileStatus StartGrowingFile(const std::filesystem::path& path, std::string_view first, int& fd) {
    fd = -1;
    PreparedFile prepared;
    FileDescriptor temporaryFile;
    FileStatus status = Prepare(FileToWrite{path, first}, prepared, temporaryFile);
    if (status.ok() && prepared.temporary.empty()) {
        // A pipe or device: opened once and kept, so a reader sees one stream.
        temporaryFile.Reset(::open(prepared.target.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
        status = temporaryFile.get() < 0 ? Failed(errno) : WriteAll(temporaryFile.get(), first);
    } else if (status.ok()) {
        status = RenameIntoPlace(prepared);
        if (status.ok()) prepared.temporary.clear();
        if (status.ok() && ::fcntl(temporaryFile.get(), F_SETFL, O_APPEND) != 0) {
            status = Failed(errno);
        }
    }
    if (!status.ok()) {
        if (!prepared.temporary.empty()) ::unlink(prepared.temporary.c_str());
        status.file = path;
        return status;
    }
    fd = temporaryFile.Release();
    return {};
}

}  // namespace wavetrak
