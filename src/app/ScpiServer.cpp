/*
 * Accepts SCPI clients from the loopback listener and gives each its own command interpreter over
 * the shared program. A line received by a connection is executed at once, and a response, if
 * there is one, goes back on the same connection. Connections are children of the server;
 * connections_ only tracks the open ones for the limit.
 */
#include "ScpiServer.h"

#include <unistd.h>

#include <iostream>

#include "RemoteConnection.h"
#include "RemoteListener.h"
#include "remote/ScpiCommands.h"

namespace wavetrak {

ScpiServer::ScpiServer(RemoteProgram& program, std::string version, QObject* parent)
    : QObject(parent), program_(program), version_(std::move(version)) {}

ScpiServer::~ScpiServer() = default;

bool ScpiServer::Start(std::uint16_t port) {
    QString error;
    listener_ = RemoteListener::ListenLoopback(
        port, [this](int socket) { Accept(socket); }, error);
    if (!listener_) {
        std::cerr << "wavetrak: cannot listen for SCPI on 127.0.0.1 port " << port << ": "
                  << error.toStdString() << '\n';
        return false;
    }
    return true;
}

void ScpiServer::Accept(int socket) {
    if (connections_.size() >= ClientLimit) {
        ::close(socket);
        return;
    }
    // Shared because std::function needs a copyable handler; the interpreter lives as long as the
    // connection's handler does.
    auto commands = std::make_shared<ScpiCommands>(program_, version_);
    auto* connection = new RemoteConnection(
        socket,
        [commands](RemoteConnection& client, std::string_view line) {
            if (const std::optional<std::string> response = commands->Execute(line))
                client.Send(*response);
        },
        this);
    connections_.push_back(connection);
    connect(connection, &RemoteConnection::closed, this,
            [this](RemoteConnection* closed) { std::erase(connections_, closed); });
}

}  // namespace wavetrak
