#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "remote/RemoteCommands.h"
#include "scope/measure/Measurements.h"

namespace wavetrak {

class RemoteConnection;
class RemoteListener;

// The control socket of the running program: JSON lines over a Unix socket at
// $XDG_RUNTIME_DIR/wavetrak/control.sock, in a folder only its user may enter. Clients
// ask through RemoteCommands and may subscribe to frame and link events.
class ControlServer : public QObject {
    Q_OBJECT
  public:
    // More clients than this at once are refused as they come.
    static constexpr std::size_t ClientLimit = 32;

    ControlServer(RemoteProgram& program, QObject* parent = nullptr);
    ~ControlServer() override;

    // Listens; false, with one line on stderr, when there is no runtime folder or the
    // socket cannot be made. A socket left by a run that ended is removed first; one that
    // still answers belongs to another run and is left alone.
    bool Start();
    QString SocketPath() const { return path_; }
    std::size_t Clients() const { return connections_.size(); }

    // The events, to the clients that subscribed to them.
    void PublishFrame(int slot, const QString& time, const ParameterLabels& labels);
    void PublishLink(const QString& state);

  private:
    void Accept(int socket);
    void Forget(RemoteConnection* connection);

    RemoteCommands commands_;
    std::unique_ptr<RemoteListener> listener_;
    QString path_;
    std::vector<RemoteConnection*> connections_;
};

// The socket's path under the runtime folder, or empty when XDG_RUNTIME_DIR is not set.
QString ControlSocketPath();

}  // namespace wavetrak
