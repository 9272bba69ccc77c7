#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The instrument's end of a pseudo-terminal, for tests of the transports.
class TestPty {
  public:
    TestPty() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        grantpt(master_);
        unlockpt(master_);
        char name[128] = {};
        ptsname_r(master_, name, sizeof name);
        slavePath_ = name;
    }
    ~TestPty() { Close(); }
    TestPty(const TestPty&) = delete;
    TestPty& operator=(const TestPty&) = delete;

    const std::string& SlavePath() const { return slavePath_; }
    void Close() {
        if (master_ >= 0) close(master_);
        master_ = -1;
    }

    void Send(std::string_view bytes) {
        if (write(master_, bytes.data(), bytes.size()) < 0) return;
    }
    // What the client wrote, collected for up to timeoutMs or until count bytes are in.
    std::string Receive(std::size_t count, int timeoutMs = 10000) {
        std::string got;
        QElapsedTimer clock;
        clock.start();
        while (got.size() < count && clock.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            char buffer[4096];
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, static_cast<std::size_t>(n));
            else
                QThread::msleep(1);
        }
        return got;
    }
    // The terminal's settings as the client left them.
    termios ClientSettings() const {
        termios settings{};
        const int fd = open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        tcgetattr(fd, &settings);
        close(fd);
        return settings;
    }

  private:
    int master_ = -1;
    std::string slavePath_;
};

// Runs the event loop until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Lets the event loop run for a while.
inline void RunEventsFor(int milliseconds) {
    WaitFor([] { return false; }, milliseconds);
}
