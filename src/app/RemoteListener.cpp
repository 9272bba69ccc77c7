/*
 * Opens a listening socket, Unix or loopback TCP, and passes each accepted client to a callback.
 * The two static functions do every step that can fail before they construct the object, so a
 * listener that exists is already listening. From then on the read notifier runs AcceptWaiting
 * whenever clients are waiting. The listener owns only its listening socket; a client's socket
 * belongs to the callback.
 */
#include "RemoteListener.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace wavetrak {
namespace {

constexpr int Backlog = 32;

// Reads errno, so it must run straight after the failed call and before a close that could change
// it.
QString SystemError(const char* step) {
    return QStringLiteral("%1: %2").arg(QLatin1String(step),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace

RemoteListener::RemoteListener(int socket, Accepted accepted)
    : socket_(socket), readable_(socket, QSocketNotifier::Read), accepted_(std::move(accepted)) {
    connect(&readable_, &QSocketNotifier::activated, this, &RemoteListener::AcceptWaiting);
}

RemoteListener::~RemoteListener() {
    // Disabled before the close, so the notifier never watches a descriptor number that the system
    // may hand out again.
    readable_.setEnabled(false);
    ::close(socket_);
}

std::unique_ptr<RemoteListener> RemoteListener::ListenLocal(const QString& path, Accepted accepted,
                                                            QString& error) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // Counted in encoded bytes, with one kept for the terminating zero: Linux has 108 bytes here,
    // so a name of 107 fits and one of 108 is refused.
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        error = QStringLiteral("the path is too long");
        return nullptr;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()) + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = SystemError("socket");
        return nullptr;
    }
    // The mode is set between bind and listen: no client can connect before listen, so none gets
    // in under the wider default mode. A file already at the path makes bind fail.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(name.constData(), 0600) != 0 || ::listen(fd, Backlog) != 0) {
        error = SystemError("listen");
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<RemoteListener>(new RemoteListener(fd, std::move(accepted)));
}

std::unique_ptr<RemoteListener> RemoteListener::ListenLoopback(std::uint16_t port,
                                                               Accepted accepted, QString& error) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = SystemError("socket");
        return nullptr;
    }
    // Lets a restarted program bind the port while connections of its last run still linger in
    // TIME_WAIT.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, Backlog) != 0) {
        error = SystemError("listen");
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<RemoteListener>(new RemoteListener(fd, std::move(accepted)));
}

void RemoteListener::AcceptWaiting() {
    for (;;) {
        const int client = ::accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0 && errno == EINTR) continue;
        // Normally EAGAIN, when the queue is empty; any other error also ends this round.
        if (client < 0) return;
        accepted_(client);
    }
}

}  // namespace wavetrak
