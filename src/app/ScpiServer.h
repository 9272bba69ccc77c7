#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <vector>

#include "remote/RemoteProgram.h"

namespace wavetrak {

class RemoteConnection;
class RemoteListener;

// SCPI over TCP on the loopback only (127.0.0.1), newline-terminated, for test scripts
// and VISA libraries; each client has its own error queue. Off unless a port is given.
class ScpiServer : public QObject {
    Q_OBJECT
  public:
    static constexpr std::size_t ClientLimit = 32;

    ScpiServer(RemoteProgram& program, std::string version, QObject* parent = nullptr);
    ~ScpiServer() override;

    // False, with one line on stderr, when the port cannot be had.
    bool Start(std::uint16_t port);
    std::size_t Clients() const { return connections_.size(); }

  private:
    void Accept(int socket);

    RemoteProgram& program_;
    std::string version_;
    std::unique_ptr<RemoteListener> listener_;
    std::vector<RemoteConnection*> connections_;
};

}  // namespace wavetrak
