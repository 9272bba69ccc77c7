#pragma once

#include <QObject>
#include <functional>
#include <string_view>

#include "remote/ClientSession.h"

class QIODevice;

namespace wavetrak {

// One automation client on its socket, local or TCP: the bytes it sends become request
// lines for onLine, and what is queued for it is written as fast as it reads, never more
// than a little at a time into the socket's own buffer. A line over the limit, or a
// client that stops reading while its output grows past the limit, is dropped: the socket
// is aborted and the connection deletes itself. Nothing here waits.
class RemoteConnection : public QObject {
    Q_OBJECT
  public:
    using LineHandler = std::function<void(RemoteConnection&, std::string_view line)>;

    // Takes the socket over (it becomes a child); abort cuts it without a flush.
    RemoteConnection(QIODevice* socket, std::function<void()> abort, LineHandler onLine,
                     QObject* parent);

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

    QIODevice* socket_;
    std::function<void()> abort_;
    LineHandler onLine_;
    ClientSession session_;
    bool closing_ = false;
};

}  // namespace wavetrak
