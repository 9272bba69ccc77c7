#include "SerialLink.h"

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
        messages_.ShowError(
            PortAccessMessage(ProbePortAccess(devicePath, port_.errorString().toStdString())));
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

void SerialLink::Write(std::span<const std::uint8_t> bytes) {
    if (!port_.isOpen() || bytes.empty()) return;
    port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

void SerialLink::Deliver() {
    const QByteArray bytes = port_.readAll();
    if (bytes.isEmpty() || !receiver_) return;
    receiver_(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size())));
}

}  // namespace wavetrak
