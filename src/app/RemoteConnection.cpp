#include "RemoteConnection.h"

#include <QIODevice>
#include <string>
#include <vector>

namespace wavetrak {
namespace {

// Bytes read at a time, and the most the socket's own buffer is given to hold: the rest
// waits in the session, which bounds it.
constexpr qint64 ReadChunk = 64 * 1024;
constexpr qint64 SocketBufferShare = 64 * 1024;

}  // namespace

RemoteConnection::RemoteConnection(QIODevice* socket, std::function<void()> abort,
                                   LineHandler onLine, QObject* parent)
    : QObject(parent), socket_(socket), abort_(std::move(abort)), onLine_(std::move(onLine)) {
    socket_->setParent(this);
    connect(socket_, &QIODevice::readyRead, this, &RemoteConnection::ReadAvailable);
    connect(socket_, &QIODevice::bytesWritten, this, &RemoteConnection::Flush);
}

void RemoteConnection::ReadAvailable() {
    std::vector<std::string> lines;
    while (!closing_ && socket_->bytesAvailable() > 0) {
        const QByteArray bytes = socket_->read(ReadChunk);
        if (bytes.isEmpty()) break;
        if (!session_.Receive(std::string_view(bytes.constData(), bytes.size()), lines)) {
            Close();
            return;
        }
        for (const std::string& line : lines) {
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
    return true;
}

void RemoteConnection::Flush() {
    while (!closing_ && session_.Waiting() > 0 && socket_->bytesToWrite() < SocketBufferShare) {
        const std::string chunk = session_.TakeOutput(static_cast<std::size_t>(SocketBufferShare));
        if (socket_->write(chunk.data(), static_cast<qint64>(chunk.size())) < 0) {
            Close();
            return;
        }
    }
}

void RemoteConnection::Close() {
    if (closing_) return;
    closing_ = true;
    disconnect(socket_, nullptr, this, nullptr);
    abort_();
    emit closed(this);
    deleteLater();
}

}  // namespace wavetrak
