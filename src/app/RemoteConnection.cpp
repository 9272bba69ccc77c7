/*
 * Moves bytes between one client's socket and its session, driven by two socket notifiers.
 * Received bytes go to the session, which yields lines for the handler; the handler may answer
 * with Send, which queues text and flushes it at once. What the socket won't take stays in
 * writing_ until the write notifier fires. Failures end in Close, and closing_ then stops the
 * loops.
 */
#include "RemoteConnection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace wavetrak {
namespace {

// Bytes read or written at a time, and the reads of one wake-up: a client that sends
// without end shares the event loop with the rest.
constexpr std::size_t Chunk = 64 * 1024;
// With 64 KiB a read, one wake-up takes in at most 1 MiB; bytes left over make the notifier fire
// again.
constexpr int ReadsPerWakeUp = 16;

}  // namespace

RemoteConnection::RemoteConnection(int socket, LineHandler onLine, QObject* parent)
    : QObject(parent),
      socket_(socket),
      readable_(socket, QSocketNotifier::Read),
      writable_(socket, QSocketNotifier::Write),
      onLine_(std::move(onLine)) {
    // An idle socket is nearly always writable, so this notifier would fire without pause; Flush
    // enables it only while output is stuck.
    writable_.setEnabled(false);
    connect(&readable_, &QSocketNotifier::activated, this, &RemoteConnection::ReadAvailable);
    connect(&writable_, &QSocketNotifier::activated, this, &RemoteConnection::Flush);
}

RemoteConnection::~RemoteConnection() {
    readable_.setEnabled(false);
    writable_.setEnabled(false);
    ::close(socket_);
}

void RemoteConnection::ReadAvailable() {
    std::vector<std::string> lines;
    char buffer[Chunk];
    for (int read = 0; read < ReadsPerWakeUp && !closing_; ++read) {
        const ssize_t got = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (got <= 0) return Close();
        if (!session_.Receive(std::string_view(buffer, static_cast<std::size_t>(got)), lines))
            return Close();
        for (const std::string& line : lines) {
            // The handler may have closed the connection, directly or through a failed Send; the
            // rest of the batch is then dropped.
            if (closing_) return;
            onLine_(*this, line);
        }
        lines.clear();
    }
}

bool RemoteConnection::Send(std::string_view text) {
    if (closing_) return false;
    if (!session_.Queue(text)) {
        Close();
        return false;
    }
    Flush();
    return !closing_;
}

void RemoteConnection::Flush() {
    while (!closing_) {
        if (writing_.empty()) writing_ = session_.TakeOutput(Chunk);
        if (writing_.empty()) break;
        const ssize_t sent =
            ::send(socket_, writing_.data(), writing_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            writable_.setEnabled(true);
            return;
        }
        if (sent < 0) return Close();
        writing_.erase(0, static_cast<std::size_t>(sent));
    }
    writable_.setEnabled(false);
}

void RemoteConnection::Close() {
    if (closing_) return;
    closing_ = true;
    readable_.setEnabled(false);
    writable_.setEnabled(false);
    ::shutdown(socket_, SHUT_RDWR);
    emit closed(this);
    // Close can run inside the handler that ReadAvailable is calling, so the object must outlive
    // that call.
    deleteLater();
}

}  // namespace wavetrak
