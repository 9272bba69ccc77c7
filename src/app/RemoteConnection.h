#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <string>
#include <string_view>

#include "remote/ClientSession.h"

namespace wavetrak {

// One automation client on its non-blocking socket, local or TCP: the bytes it sends
// become request lines for onLine, and what is queued for it is written as fast as it
// reads, a little at a time. A line over the limit, or a client that stops reading while
// its output grows past the limit, is dropped: the socket is closed and the connection
// deletes itself. Nothing here waits.
class RemoteConnection : public QObject {
    Q_OBJECT
  public:
    using LineHandler = std::function<void(RemoteConnection&, std::string_view line)>;

    // Takes the socket over; it is closed with the connection.
    RemoteConnection(int socket, LineHandler onLine, QObject* parent);
    ~RemoteConnection() override;

    // Queues text for the client; false when that dropped it.
    bool Send(std::string_view text);
    ClientSession& Session() { return session_; }
    // The client is gone or dropped: it is deleted on the next turn of the event loop.
    void Close();

  signals:
    void closed(RemoteConnection* connection);

  private:
    void ReadAvailable();
    void Flush();

    int socket_;
    QSocketNotifier readable_;
    QSocketNotifier writable_;
    LineHandler onLine_;
    ClientSession session_;
    // Taken from the session's queue, not yet accepted by the socket.
    std::string writing_;
    bool closing_ = false;
};

}  // namespace wavetrak
