#include "SerialLink.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "PortAccessProbe.h"

namespace wavetrak {
namespace {

QSerialPort::Parity QtParity(SerialParity parity) {
    switch (parity) {
        case SerialParity::Even:
            return QSerialPort::EvenParity;
        case SerialParity::Odd:
            return QSerialPort::OddParity;
        case SerialParity::None:
            break;
    }
    return QSerialPort::NoParity;
}

}  // namespace

SerialLink::SerialLink(UserMessages& messages, QObject* parent)
    : QObject(parent), messages_(messages) {
    connect(&port_, &QSerialPort::readyRead, this, &SerialLink::Deliver);
    // Queued: the port is closed after it has finished reporting, never from inside it.
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialLink::PortError,
            Qt::QueuedConnection);
    reopenTimer_.setInterval(ReopenIntervalMs);
    connect(&reopenTimer_, &QTimer::timeout, this, &SerialLink::TryReopen);
}

bool SerialLink::OpenSerialPort(const GlobalSettings& settings) {
    Close();
    ApplyStoredPortSettings(properties_, settings);
    const std::string devicePath = ComDevicePath(properties_, settings);
    devicePath_ = QString::fromStdString(devicePath);
    port_.setPortName(devicePath_);
    port_.setBaudRate(properties_.baudRate);
    port_.setParity(QtParity(properties_.parity));
    port_.setDataBits(QSerialPort::Data8);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        emit portClosed();
        messages_.ShowError(PortAccessMessage(
            ProbePortAccess(devicePath, port_.errorString().toStdString()), portChoice_));
        return false;
    }
    Configure();
    emit portOpened();
    return true;
}

void SerialLink::Configure() {
    // A terminal without modem lines refuses this; the port works all the same.
    port_.setDataTerminalReady(false);
    // Bytes that waited in the port before it was opened answer nothing of ours.
    port_.clear(QSerialPort::AllDirections);
    port_.clearError();
    arrivalNotifier_.clear();
    for (QSocketNotifier* notifier : port_.findChildren<QSocketNotifier*>()) {
        if (notifier->type() == QSocketNotifier::Read && notifier->socket() == port_.handle())
            arrivalNotifier_ = notifier;
    }
    PauseArrivalReads(ownPace_);
}

// Without the port's read notifier (another Qt's port might lack one), bytes are simply
// delivered as they arrive.
void SerialLink::PauseArrivalReads(bool paused) {
    if (arrivalNotifier_ && port_.isOpen()) arrivalNotifier_->setEnabled(!paused);
}

void SerialLink::ReadAtOwnPace(bool on) {
    ownPace_ = on;
    PauseArrivalReads(on);
}

// The port is set to return at once, so an empty read also reads 0: only the terminal's
// state tells a hang-up from nothing to read.
bool SerialLink::HungUp() const {
    pollfd state{static_cast<int>(port_.handle()), POLLIN, 0};
    return ::poll(&state, 1, 0) > 0 && (state.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool SerialLink::ReadWaiting() {
    if (!ownPace_ || !port_.isOpen() || !arrivalNotifier_ || arrivalNotifier_->isEnabled())
        return false;
    bool delivered = false;
    std::array<std::uint8_t, 16384> chunk;
    for (;;) {
        const ssize_t n = ::read(static_cast<int>(port_.handle()), chunk.data(), chunk.size());
        if (n > 0) {
            delivered = true;
            if (receiver_) receiver_(std::span(chunk).first(static_cast<std::size_t>(n)));
            // A short read took all there was. The receiver may also have closed the port
            // or turned this pace off.
            if (static_cast<std::size_t>(n) < chunk.size() || !ownPace_ || !port_.isOpen())
                return true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The port's own notifier reads a failed port again and reports it the usual way.
        if (n < 0 ? errno != EAGAIN && errno != EWOULDBLOCK : HungUp()) {
            arrivalNotifier_->setEnabled(true);
        }
        return delivered;
    }
}

void SerialLink::Close() {
    reopenTimer_.stop();
    if (port_.isOpen()) port_.close();
}

// Errors that mean the device itself has gone or stopped working; the others (a time-out,
// an unsupported setting) leave the port usable.
void SerialLink::PortError(QSerialPort::SerialPortError error) {
    const bool deviceFailed = error == QSerialPort::ResourceError ||
                              error == QSerialPort::WriteError || error == QSerialPort::ReadError;
    if (!deviceFailed || !port_.isOpen()) return;
    port_.close();
    port_.clearError();
    reopenTimer_.start();
    emit portLost(devicePath_);
}

void SerialLink::TryReopen() {
    if (!port_.open(QIODevice::ReadWrite)) {
        port_.clearError();
        return;
    }
    reopenTimer_.stop();
    Configure();
    emit portOpened();
}

// Written straight away when nothing is queued: a command fits the terminal's buffer, and
// this spares the event loop the write notifier's extra passes. What does not fit, and any
// failure, goes the port's own way, which queues it or reports it.
void SerialLink::Write(std::span<const std::uint8_t> bytes) {
    if (!port_.isOpen() || bytes.empty()) return;
    if (port_.bytesToWrite() == 0) {
        ssize_t n;
        do {
            n = ::write(static_cast<int>(port_.handle()), bytes.data(), bytes.size());
        } while (n < 0 && errno == EINTR);
        if (n > 0) bytes = bytes.subspan(static_cast<std::size_t>(n));
        if (bytes.empty()) return;
    }
    port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

void SerialLink::Deliver() {
    const QByteArray bytes = port_.readAll();
    if (bytes.isEmpty() || !receiver_) return;
    receiver_(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size())));
}

}  // namespace wavetrak
