/*
 * Serves control clients over a Unix socket in a private folder of the user's runtime directory.
 * Start prepares the folder, makes sure no other run is serving, and listens; Accept then wraps
 * each new socket in a RemoteConnection whose lines go to commands_ and whose replies go back on
 * the same connection. The publish methods push frame and link events to the clients that
 * subscribed, using the subscriptions the commands have set in each session.
 */
#include "ControlServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <iostream>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "RemoteConnection.h"
#include "RemoteListener.h"
#include "remote/RemoteEvents.h"
#include "remote/RequestWords.h"

namespace wavetrak {
namespace {

// Whether a program listens on the socket at path. A Unix socket's connect answers at
// once, so this does not wait.
bool SocketAnswers(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // A name as long as sun_path is refused too, because the zero byte that ends it needs the last
    // place.
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0) return false;
    const bool answers =
        ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return answers;
}

// Makes the folder, or takes an existing one if it is a real directory of this user's. lstat does
// not follow a symbolic link, so a link in the folder's place fails the directory test.
bool MakePrivateFolder(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid())
        return false;
    // mkdir leaves the mode of an existing folder as it was, so it is set here for both cases.
    return ::chmod(name.constData(), 0700) == 0;
}

}  // namespace

QString ControlSocketPath() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const std::optional<std::filesystem::path> file =
        ControlSocketFile(runtime.isEmpty() ? nullptr : runtime.constData());
    return file ? QFile::decodeName(QByteArray::fromStdString(file->string())) : QString();
}

ControlServer::ControlServer(RemoteProgram& program, QObject* parent)
    : QObject(parent), commands_(program) {}

ControlServer::~ControlServer() {
    // Without a listener this run made no socket, and the file at path_ may be the one another run
    // is serving.
    if (listener_) ::unlink(QFile::encodeName(path_).constData());
}

// Each failure is told on stderr and returns false with listener_ still null.
bool ControlServer::Start() {
    path_ = ControlSocketPath();
    if (path_.isEmpty()) {
        std::cerr << "wavetrak: XDG_RUNTIME_DIR is not set, so there is no control socket\n";
        return false;
    }
    const QString folder = QFileInfo(path_).path();
    if (!MakePrivateFolder(folder)) {
        std::cerr << "wavetrak: cannot make the private folder " << folder.toStdString()
                  << " for the control socket\n";
        return false;
    }
    // Asked before the unlink below, which would otherwise take the name from a run still serving.
    // A file nobody answers on is left from an ended run and has to go, since bind refuses a name
    // that exists.
    if (SocketAnswers(path_)) {
        std::cerr << "wavetrak: another run serves the control socket " << path_.toStdString()
                  << '\n';
        return false;
    }
    ::unlink(QFile::encodeName(path_).constData());
    QString error;
    listener_ = RemoteListener::ListenLocal(
        path_, [this](int socket) { Accept(socket); }, error);
    if (!listener_) {
        std::cerr << "wavetrak: cannot listen on " << path_.toStdString() << ": "
                  << error.toStdString() << '\n';
        return false;
    }
    return true;
}

// Takes over the descriptor: it is closed at once when ClientLimit connections are open, otherwise
// handed to the new connection.
void ControlServer::Accept(int socket) {
    if (connections_.size() >= ClientLimit) {
        ::close(socket);
        return;
    }
    auto* connection = new RemoteConnection(
        socket,
        [this](RemoteConnection& client, std::string_view line) {
            // An empty line gets no reply.
            if (line.empty()) return;
            client.Send(commands_.Reply(line, client.Session().subscriptions));
        },
        this);
    connections_.push_back(connection);
    connect(connection, &RemoteConnection::closed, this, &ControlServer::Forget);
}

// Only takes the pointer off the list, which frees a place under ClientLimit; the connection is
// not deleted here.
void ControlServer::Forget(RemoteConnection* connection) {
    std::erase(connections_, connection);
}

void ControlServer::PublishFrame(int slot, const QString& time, const ParameterLabels& labels) {
    std::string line;
    // A copy: a client dropped while sending leaves the list.
    const std::vector<RemoteConnection*> clients = connections_;
    for (RemoteConnection* client : clients) {
        if (!client->Session().subscriptions.frames) continue;
        // Built for the first subscriber and reused for the rest, so a frame nobody subscribed to
        // costs no formatting.
        if (line.empty()) line = FrameEventLine(slot, time.toStdString(), labels);
        client->Send(line);
    }
}

void ControlServer::PublishLink(const QString& state) {
    const std::string line = LinkEventLine(state.toStdString());
    // Copied for the same reason as in PublishFrame.
    const std::vector<RemoteConnection*> clients = connections_;
    for (RemoteConnection* client : clients) {
        if (client->Session().subscriptions.link) client->Send(line);
    }
}

}  // namespace wavetrak
