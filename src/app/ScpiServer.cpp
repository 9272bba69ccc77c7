#include "ScpiServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <iostream>
#include <memory>

#include "RemoteConnection.h"
#include "remote/ScpiCommands.h"

namespace wavetrak {

ScpiServer::ScpiServer(RemoteProgram& program, std::string version, QObject* parent)
    : QObject(parent), program_(program), version_(std::move(version)) {}

bool ScpiServer::Start(std::uint16_t port) {
    server_ = new QTcpServer(this);
    if (!server_->listen(QHostAddress::LocalHost, port)) {
        std::cerr << "wavetrak: cannot listen for SCPI on 127.0.0.1 port " << port << ": "
                  << server_->errorString().toStdString() << '\n';
        return false;
    }
    connect(server_, &QTcpServer::newConnection, this, &ScpiServer::Accept);
    return true;
}

void ScpiServer::Accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        if (connections_.size() >= ClientLimit) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto commands = std::make_shared<ScpiCommands>(program_, version_);
        auto* connection = new RemoteConnection(
            socket, [socket] { socket->abort(); },
            [commands](RemoteConnection& client, std::string_view line) {
                if (const std::optional<std::string> response = commands->Execute(line))
                    client.Send(*response);
            },
            this);
        connections_.push_back(connection);
        connect(connection, &RemoteConnection::closed, this,
                [this](RemoteConnection* closed) { std::erase(connections_, closed); });
        connect(socket, &QTcpSocket::disconnected, connection, &RemoteConnection::Close);
    }
}

}  // namespace wavetrak
