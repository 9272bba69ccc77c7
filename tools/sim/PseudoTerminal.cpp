#include "PseudoTerminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace wavetrak::sim {
namespace {

bool MakeRaw(int fd, termios& settings) {
    if (tcgetattr(fd, &settings) != 0) return false;
    cfmakeraw(&settings);
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

// The far end's settings live as long as the pair, whoever has it open.
bool SetUpFarEnd(const std::string& path, termios& settings) {
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool made = MakeRaw(fd, settings);
    close(fd);
    return made;
}

// Only a symbolic link is ever replaced; the rename makes the swap atomic.
bool PlaceLink(const std::string& target, const std::string& linkPath, std::string& error) {
    struct stat info {};
    if (lstat(linkPath.c_str(), &info) == 0 && !S_ISLNK(info.st_mode)) {
        error = linkPath + " exists and is not a symbolic link";
        return false;
    }
    const std::string temporary = linkPath + ".new" + std::to_string(getpid());
    unlink(temporary.c_str());
    if (symlink(target.c_str(), temporary.c_str()) != 0 ||
        rename(temporary.c_str(), linkPath.c_str()) != 0) {
        error = "cannot link " + linkPath + ": " + std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool PseudoTerminal::Open(const std::string& linkPath, std::string& error) {
    Close();
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
        Close();
        return false;
    }
    char name[256] = {};
    if (ptsname_r(master_, name, sizeof name) != 0) {
        error = "cannot name the pseudo-terminal";
        Close();
        return false;
    }
    slavePath_ = name;
    if (!SetUpFarEnd(slavePath_, rawSettings_)) {
        error = "cannot set up " + slavePath_;
        Close();
        return false;
    }
    if (!linkPath.empty()) {
        if (!PlaceLink(slavePath_, linkPath, error)) {
            Close();
            return false;
        }
        linkPath_ = linkPath;
    }
    return true;
}

void PseudoTerminal::Close() {
    if (!linkPath_.empty()) {
        struct stat info {};
        if (lstat(linkPath_.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
            unlink(linkPath_.c_str());
        linkPath_.clear();
    }
    if (master_ >= 0) close(master_);
    master_ = -1;
}

bool PseudoTerminal::ClientAttached() const {
    pollfd state{master_, 0, 0};
    return master_ >= 0 && poll(&state, 1, 0) >= 0 && (state.revents & POLLHUP) == 0;
}

void PseudoTerminal::ResetLine() {
    if (master_ < 0) return;  // the far end's name may belong to another pair by now
    // Refused when a new client already holds the line exclusively (unless we are the
    // superuser, and then setting it back under a new client does no harm on this line).
    const int fd = open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    ioctl(fd, TIOCNXCL);
    tcsetattr(fd, TCSANOW, &rawSettings_);
    tcflush(fd, TCIFLUSH);
    close(fd);
}

long PseudoTerminal::Read(std::span<std::uint8_t> buffer) {
    const ssize_t n = read(master_, buffer.data(), buffer.size());
    if (n >= 0) return n;
    // EIO: no client has the far end open, which ClientAttached reports.
    return errno == EAGAIN || errno == EINTR || errno == EIO ? 0 : -1;
}

bool PseudoTerminal::Write(std::span<const std::uint8_t> bytes, int timeoutMs) {
    while (!bytes.empty()) {
        if (!ClientAttached()) return false;
        const ssize_t n = write(master_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
        pollfd wait{master_, POLLOUT, 0};
        if (poll(&wait, 1, timeoutMs) <= 0 || (wait.revents & POLLHUP) != 0) return false;
    }
    return true;
}

}  // namespace wavetrak::sim
