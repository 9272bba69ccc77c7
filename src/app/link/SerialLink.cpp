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
}

bool SerialLink::OpenSerialPort(const GlobalSettings& settings) {
    Close();
    ApplyStoredPortSettings(properties_, settings);
    const std::string devicePath = ComDevicePath(properties_, settings);
    port_.setPortName(QString::fromStdString(devicePath));
    port_.setBaudRate(properties_.baudRate);
    port_.setParity(QtParity(properties_.parity));
    port_.setDataBits(QSerialPort::Data8);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        messages_.ShowError(
            PortAccessMessage(ProbePortAccess(devicePath, port_.errorString().toStdString())));
        return false;
    }
    // A terminal without modem lines refuses this; the port works all the same.
    port_.setDataTerminalReady(false);
    // Bytes that waited in the port before it was opened answer nothing of ours.
    port_.clear(QSerialPort::AllDirections);
    port_.clearError();
    return true;
}

void SerialLink::Close() {
    if (port_.isOpen()) port_.close();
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
