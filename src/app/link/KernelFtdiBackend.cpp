/*
 * Carries out D2XX-style calls on a terminal device through termios, poll and plain reads and
 * writes. Open finds the path, sets the terminal raw and non-blocking, and gives out a handle
 * number that the other calls check before they touch the descriptor. Line settings pass through
 * ChangeTermios, which edits a copy and applies it in one step. Read returns when the terminal is
 * empty, while Write waits for room until the time-out from SetTimeouts runs out.
 */
#include "KernelFtdiBackend.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "FtdiDeviceFinder.h"

namespace wavetrak {
namespace {

using Clock = std::chrono::steady_clock;

struct Speed {
    std::uint32_t rate;
    speed_t code;
};

constexpr Speed Speeds[] = {
    {300, B300},       {1200, B1200},     {2400, B2400},     {4800, B4800},
    {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

// poll reports these in revents even when they were not asked for, so the callers request just
// POLLIN or POLLOUT.
constexpr short GoneEvents = POLLHUP | POLLERR | POLLNVAL;

// Clamped at 0 because poll takes a negative time-out as waiting without limit. Fractions are cut
// off: 0.4 ms left gives 0, which makes poll check once and return.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long long>(left, 0));
}

// Reads the current settings, lets change edit the copy and writes it back at once. When change
// returns false the copy is dropped, so the terminal keeps its settings even if the copy was
// already altered.
template <typename Change>
FtStatus ChangeTermios(int fd, Change change) {
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) return FtIoError;
    if (!change(settings)) return FtInvalidParameter;
    return tcsetattr(fd, TCSANOW, &settings) == 0 ? FtOk : FtIoError;
}

}  // namespace

KernelFtdiBackend::KernelFtdiBackend(Location location) : location_(std::move(location)) {}

KernelFtdiBackend::~KernelFtdiBackend() {
    if (fd_ >= 0) close(fd_);
}

std::filesystem::path KernelFtdiBackend::DevicePath(std::int32_t index) const {
    // A fixed path counts as a list of one device: index 0 gives it, and another index gives an
    // empty path, which Open reports as not found.
    if (!location_.devicePath.empty()) return index == 0 ? location_.devicePath : "";
    const auto devices = FindFtdiSerialDevices(location_.sysfsRoot, location_.devRoot);
    if (index < 0 || static_cast<std::size_t>(index) >= devices.size()) return {};
    return devices[static_cast<std::size_t>(index)];
}

FtStatus KernelFtdiBackend::Open(std::int32_t index, FtHandle& handle) {
    // One device at a time: a second Open is refused and leaves the current descriptor and handle
    // as they are.
    if (fd_ >= 0) return FtDeviceNotOpened;
    const std::filesystem::path path = DevicePath(index);
    if (path.empty()) return FtDeviceNotFound;
    // O_NONBLOCK keeps open from waiting for a carrier and makes later reads and writes return
    // EAGAIN instead of blocking. O_NOCTTY keeps the device from becoming the controlling terminal
    // of the process.
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FtDeviceNotFound : FtDeviceNotOpened;
    const FtStatus raw = ChangeTermios(fd, [](termios& t) {
        cfmakeraw(&t);
        // CLOCAL ignores the modem status lines, and CREAD turns the receiver on.
        t.c_cflag |= CLOCAL | CREAD;
        return true;
    });
    if (raw != FtOk) {
        // fd_ does not hold this descriptor yet, so neither Close nor the destructor would release
        // it.
        close(fd);
        return FtDeviceNotOpened;
    }
    fd_ = fd;
    // Numbers are not reused after Close: the first Open gives 1 and the next gives 2, so a handle
    // kept from the first fails Valid.
    handle_ = ++lastHandle_;
    handle = handle_;
    return FtOk;
}

FtStatus KernelFtdiBackend::Close(FtHandle handle) {
    if (!Valid(handle)) return FtInvalidHandle;
    close(fd_);
    fd_ = -1;
    handle_ = 0;
    return FtOk;
}

FtStatus KernelFtdiBackend::ResetDevice(FtHandle handle) {
    if (!Valid(handle)) return FtInvalidHandle;
    // Drops both received bytes not yet read and written bytes not yet sent; the line settings and
    // the handle stay.
    return tcflush(fd_, TCIOFLUSH) == 0 ? FtOk : FtIoError;
}

FtStatus KernelFtdiBackend::SetBaudRate(FtHandle handle, std::uint32_t baudRate) {
    if (!Valid(handle)) return FtInvalidHandle;
    const auto speed = std::find_if(std::begin(Speeds), std::end(Speeds),
                                    [&](const Speed& s) { return s.rate == baudRate; });
    // The rate must match a table entry exactly: 9600 is found, 9601 is refused and the terminal
    // is left alone.
    if (speed == std::end(Speeds)) return FtInvalidBaudRate;
    return ChangeTermios(fd_, [&](termios& t) { return cfsetspeed(&t, speed->code) == 0; });
}

FtStatus KernelFtdiBackend::SetDataCharacteristics(FtHandle handle, std::uint8_t wordLength,
                                                   std::uint8_t stopBits, std::uint8_t parity) {
    if (!Valid(handle)) return FtInvalidHandle;
    return ChangeTermios(fd_, [&](termios& t) {
        if (wordLength != 7 && wordLength != 8) return false;
        if (stopBits != FtStopBits1 && stopBits != FtStopBits2) return false;
        if (parity > FtParityEven) return false;
        // CSIZE covers several bits, so the old size must be cleared before the new one is set.
        // Seven data bits, two stop bits and even parity end as CS7, CSTOPB and PARENB, with
        // PARODD left clear.
        t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CSTOPB | PARENB | PARODD);
        t.c_cflag |= wordLength == 7 ? CS7 : CS8;
        if (stopBits == FtStopBits2) t.c_cflag |= CSTOPB;
        if (parity != FtParityNone) t.c_cflag |= PARENB;
        if (parity == FtParityOdd) t.c_cflag |= PARODD;
        return true;
    });
}

FtStatus KernelFtdiBackend::SetFlowControl(FtHandle handle, std::uint16_t flowControl,
                                           std::uint8_t xon, std::uint8_t xoff) {
    if (!Valid(handle)) return FtInvalidHandle;
    return ChangeTermios(fd_, [&](termios& t) {
        t.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
        t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
        if (flowControl == FtFlowRtsCts) t.c_cflag |= CRTSCTS;
        if (flowControl == FtFlowXonXoff) {
            t.c_iflag |= IXON | IXOFF;
            t.c_cc[VSTART] = xon;
            t.c_cc[VSTOP] = xoff;
        }
        // An unknown mode is detected after the copy was edited, but returning false keeps that
        // copy from reaching the terminal.
        return flowControl == FtFlowNone || flowControl == FtFlowRtsCts ||
               flowControl == FtFlowXonXoff;
    });
}

FtStatus KernelFtdiBackend::SetTimeouts(FtHandle handle, std::uint32_t readMs,
                                        std::uint32_t writeMs) {
    if (!Valid(handle)) return FtInvalidHandle;
    static_cast<void>(readMs);  // reads never wait
    writeTimeoutMs_ = writeMs;
    return FtOk;
}

FtStatus KernelFtdiBackend::GetQueueStatus(FtHandle handle, std::uint32_t& queued) {
    if (!Valid(handle)) return FtInvalidHandle;
    pollfd state{fd_, POLLIN, 0};
    // A zero time-out makes this a pure state check. It comes before the count so that a hang-up
    // is reported as an error and not as an empty queue; on failure queued is not changed.
    if (poll(&state, 1, 0) < 0 || (state.revents & GoneEvents) != 0) return FtIoError;
    int count = 0;
    if (ioctl(fd_, FIONREAD, &count) != 0) return FtIoError;
    queued = static_cast<std::uint32_t>(std::max(count, 0));
    return FtOk;
}

// Takes what the terminal holds now and never waits: the event loop must not stall on a
// reply that is still arriving, and the poll asks again when more has come.
FtStatus KernelFtdiBackend::Read(FtHandle handle, std::span<std::uint8_t> buffer,
                                 std::uint32_t& bytesRead) {
    bytesRead = 0;
    if (!Valid(handle)) return FtInvalidHandle;
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n = read(fd_, buffer.data() + got, buffer.size() - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The terminal is empty for now, so this is success, with a count that may be 0.
        if (n < 0 && errno == EAGAIN) break;
        // End of file or an error: the device has gone.
        bytesRead = static_cast<std::uint32_t>(got);
        // Bytes gathered before the failure are still delivered as a success; the error is
        // returned when a call fails with nothing read.
        return got > 0 ? FtOk : FtIoError;
    }
    bytesRead = static_cast<std::uint32_t>(got);
    return FtOk;
}

FtStatus KernelFtdiBackend::Write(FtHandle handle, std::span<const std::uint8_t> bytes,
                                  std::uint32_t& bytesWritten) {
    bytesWritten = 0;
    if (!Valid(handle)) return FtInvalidHandle;
    // One deadline covers the whole buffer, not each piece. With a time-out of 100 ms, 60 ms spent
    // waiting leaves 40 ms for the rest. With 0, a write is still tried before the deadline
    // matters.
    const auto deadline = Clock::now() + std::chrono::milliseconds(writeTimeoutMs_);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = write(fd_, bytes.data() + sent, bytes.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) break;
        pollfd wait{fd_, POLLOUT, 0};
        // Reached when the terminal took nothing. A time-out, a poll failure or a device that has
        // gone ends the loop, and the caller gets FtIoError together with the number of bytes
        // already accepted.
        if (poll(&wait, 1, MillisecondsLeft(deadline)) <= 0 || (wait.revents & GoneEvents)) break;
    }
    bytesWritten = static_cast<std::uint32_t>(sent);
    return sent == bytes.size() ? FtOk : FtIoError;
}

// The descriptor stays owned by this object, so a caller must not close it; after Close the old
// handle gives -1.
int KernelFtdiBackend::EventDescriptor(FtHandle handle) const {
    return Valid(handle) ? fd_ : -1;
}

}  // namespace wavetrak
