/*
 * Finds the path a driver file should replace and swaps in the new copy by writing a temporary
 * file and renaming it. The checks on source, destination and folder all come before the temporary
 * file is made, so a refusal leaves nothing to clean up. After that point a failure removes the
 * temporary file and returns false.
 */
#include "DriverCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "DriverSearch.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t kAnyWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kNewFileMode = 0644;

// Owns one descriptor and closes it on every return path. Copying is disabled because two owners
// would close the same number twice.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, reporting whether the close (the last chance for a write error) succeeded.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// A write may take only part of the data, so the loop moves on by the count written. With 100
// bytes and a first write of 60, the next call gets the remaining 40. A result of 0 counts as
// failure, which keeps the loop from spinning.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool copyBytes(int from, int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (!writeAll(to, buffer, static_cast<size_t>(got))) return false;
    }
}

// The mode the new file takes: the old file's, or kNewFileMode when there is none. Empty when
// the destination may not be replaced.
bool destinationMode(const fs::path& destination, mode_t& mode) {
    struct stat old {};
    if (::stat(destination.c_str(), &old) != 0) {
        mode = kNewFileMode;
        // Only a missing file counts as free to create; another stat error, such as a denied path,
        // refuses the copy.
        return errno == ENOENT;
    }
    if (!S_ISREG(old.st_mode) || (old.st_mode & kAnyWriteBits) == 0) return false;
    mode = old.st_mode & 0777;
    return true;
}

bool writableFolder(const fs::path& folder) {
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           (info.st_mode & kAnyWriteBits) != 0;
}

// A bare file name has an empty parent path, which stat would reject, so the current folder stands
// in for it.
fs::path folderOf(const fs::path& file) {
    const fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

void allowOwnerWrites(const fs::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
    // Masking with 07777 below keeps the special bits as well: mode 0555 becomes 0755.
    if (info.st_uid != ::geteuid() || (info.st_mode & S_IWUSR) != 0) return;
    ::chmod(folder.c_str(), (info.st_mode & 07777) | S_IWUSR);
}

fs::path destinationIn(const fs::path& folder, std::string_view name) {
    const fs::path exact = folder / name;
    std::error_code ec;
    // The exact name wins over other spellings. The link itself is tested, not its target, so a
    // dangling link also counts as an existing entry.
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (sameNameIgnoringCase(it->path().filename().string(), name)) return it->path();
    }
    return exact;
}

bool replaceFile(const fs::path& source, const fs::path& destination) {
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat sourceInfo {};
    if (!in.valid() || ::fstat(in.get(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) {
        return false;
    }
    mode_t mode = kNewFileMode;
    const fs::path folder = folderOf(destination);
    if (!destinationMode(destination, mode) || !writableFolder(folder)) return false;

    std::string hiddenName = ".";
    hiddenName.append(destination.filename().string()).append(".XXXXXX");
    // The template must be a modifiable string because mkostemp writes the chosen name into it;
    // the later rename and unlink use that name.
    std::string temporary = (folder / hiddenName).string();
    FileDescriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!out.valid()) return false;
    // The mode is set and the data flushed before the rename, so the final name never refers to a
    // half-written file.
    bool written =
        copyBytes(in.get(), out.get()) && ::fchmod(out.get(), mode) == 0 && ::fsync(out.get()) == 0;
    // close() stands first so that it runs even when the copy has already failed.
    written = out.close() && written;
    if (!written || ::rename(temporary.c_str(), destination.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}
