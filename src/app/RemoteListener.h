#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace wavetrak {

// A listening socket on the event loop: each client that connects is handed over as a
// non-blocking socket. Unix sockets for the control socket, TCP on the loopback for SCPI.
class RemoteListener : public QObject {
    Q_OBJECT
  public:
    using Accepted = std::function<void(int socket)>;

    // Listens at path (a socket file only its user may use); none with error set.
    static std::unique_ptr<RemoteListener> ListenLocal(const QString& path, Accepted accepted,
                                                       QString& error);
    // Listens on 127.0.0.1:port and nowhere else; none with error set.
    static std::unique_ptr<RemoteListener> ListenLoopback(std::uint16_t port, Accepted accepted,
                                                          QString& error);
    ~RemoteListener() override;

  private:
    RemoteListener(int socket, Accepted accepted);
    void AcceptWaiting();

    int socket_;
    QSocketNotifier readable_;
    Accepted accepted_;
};

}  // namespace wavetrak
