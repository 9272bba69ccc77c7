#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>

// A named pipe at the path with a reader that takes what comes until the writer's first
// close, as a reader such as cat does. After that it holds the pipe open without
// reading, so a writer that opens it again is not left waiting.
class PipeReader {
  public:
    explicit PipeReader(std::filesystem::path path) : path_(std::move(path)) {
        ::mkfifo(path_.c_str(), 0600);
        thread_ = std::thread([this] { Read(); });
    }
    ~PipeReader() {
        // A writer that never came: a writer's open and close lets the reader end.
        const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
        if (thread_.joinable()) thread_.join();
        if (held_ >= 0) ::close(held_);
    }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    // What came before the first end; waits for it.
    const std::string& Bytes() {
        if (thread_.joinable()) thread_.join();
        return bytes_;
    }

  private:
    void Read() {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            bytes_.append(buffer, static_cast<std::size_t>(got));
        }
        held_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ::close(fd);
    }

    std::filesystem::path path_;
    std::string bytes_;
    int held_ = -1;
    std::thread thread_;
};

// A character device that takes every write and keeps nothing: a node of /dev/null's
// numbers made in the folder (the tests run as root), or /dev/null itself for a user who
// may not make device nodes.
inline std::filesystem::path NullDeviceIn(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return "/dev/null";
    const std::filesystem::path node = folder / "null";
    ::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3));
    return node;
}

inline bool IsPipe(const std::filesystem::path& path) {
    return std::filesystem::is_fifo(std::filesystem::symlink_status(path));
}

inline bool IsCharacterDevice(const std::filesystem::path& path) {
    return std::filesystem::is_character_file(std::filesystem::symlink_status(path));
}
