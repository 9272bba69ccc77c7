#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "LinkSession.h"
#include "link/CommandEncoder.h"

namespace wavetrak::sim {
namespace {

using namespace std::chrono_literals;

// A simulator serving on a link path in a folder of its own, on a thread of its own.
class RunningSim {
  public:
    explicit RunningSim(SimOptions options) {
        char folder[] = "/tmp/kx-sim-test.XXXXXX";
        folder_ = mkdtemp(folder);
        options.linkPath = folder_ + "/kx";
        linkPath_ = options.linkPath;
        if (pipe(stop_.data()) != 0) return;
        thread_ = std::thread([this, options] {
            LinkSession session(options, announce_, log_);
            session.Run(stop_[0]);
        });
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!std::filesystem::is_symlink(linkPath_) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(5ms);
    }
    ~RunningSim() {
        if (write(stop_[1], "x", 1) != 1) std::abort();
        thread_.join();
        close(stop_[0]);
        close(stop_[1]);
        std::filesystem::remove_all(folder_);
    }
    const std::string& LinkPath() const { return linkPath_; }

  private:
    std::string folder_;
    std::string linkPath_;
    std::array<int, 2> stop_{-1, -1};
    std::ostringstream announce_;
    std::ostringstream log_;
    std::thread thread_;
};

// A client as a serial port library opens the line: exclusive, with its own settings.
int OpenLikeAClient(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fd;
    ioctl(fd, TIOCEXCL);
    termios settings{};
    tcgetattr(fd, &settings);
    settings.c_cflag |= CLOCAL | PARENB;
    settings.c_iflag |= IGNPAR;
    cfsetspeed(&settings, B4800);
    tcsetattr(fd, TCSANOW, &settings);
    return fd;
}

bool Exclusive(int fd) {
    int exclusive = 0;
    return ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

void Send(int fd, std::uint16_t code, std::initializer_list<std::uint16_t> values) {
    const std::string command = EncodeCommand(code, std::span(values.begin(), values.size()));
    ASSERT_EQ(write(fd, command.data(), command.size()), static_cast<ssize_t>(command.size()));
}

std::string Receive(int fd, std::size_t count, std::chrono::milliseconds timeout) {
    std::string got;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (got.size() < count && std::chrono::steady_clock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, 10) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(fd, buffer, std::min(sizeof buffer, count - got.size()));
        if (n > 0) got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

// A client killed while a long answer is on its way leaves the line exclusive and set up
// its own way; the next client must find it as the first one did, with nothing of the old
// answer left in it, at the same path.
TEST(SimClientHangUp, TheNextClientFindsAFreshLine) {
    SimOptions options;
    options.paceBaud = 9600;  // the traces take about three seconds
    RunningSim sim(options);

    const int first = open(sim.LinkPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(first, 0);
    termios fresh{};
    tcgetattr(first, &fresh);
    close(first);

    const int killed = OpenLikeAClient(sim.LinkPath());
    ASSERT_GE(killed, 0);
    Send(killed, 200, {3});
    ASSERT_FALSE(Receive(killed, 100, 3000ms).empty());
    close(killed);  // as the kernel does for a killed process: nothing restored

    int next = -1;
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    do {
        if (next >= 0) close(next);
        std::this_thread::sleep_for(10ms);
        next = open(sim.LinkPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    } while (next >= 0 && Exclusive(next) && std::chrono::steady_clock::now() < deadline);
    ASSERT_GE(next, 0);
    EXPECT_FALSE(Exclusive(next));
    termios now{};
    tcgetattr(next, &now);
    EXPECT_EQ(now.c_cflag, fresh.c_cflag);
    EXPECT_EQ(now.c_iflag, fresh.c_iflag);

    Send(next, 41, {});
    EXPECT_EQ(Receive(next, 18, 3000ms),
              "\x02"
              "0040000400000044\x03");
    close(next);
}

}  // namespace
}  // namespace wavetrak::sim
