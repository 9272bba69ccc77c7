#pragma once

#include <QObject>
#include <QSerialPort>
#include <cstdint>
#include <functional>
#include <span>

#include "files/GlobalSettings.h"
#include "link/SerialPortSettings.h"
#include "link/UserMessages.h"

namespace wavetrak {

// The serial link: the port the settings name, one stop bit, no handshake, DTR off.
// Received bytes go to the receiver as they arrive.
class SerialLink : public QObject {
    Q_OBJECT
  public:
    using Receiver = std::function<void(std::span<const std::uint8_t>)>;

    explicit SerialLink(UserMessages& messages, QObject* parent = nullptr);

    void SetReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

    // Closes the port, applies the stored settings and opens it again; shows
    // "COM port setting error !" and returns false when it cannot be opened.
    bool OpenSerialPort(const GlobalSettings& settings);
    void Close();
    bool IsOpen() const { return port_.isOpen(); }

    // Bytes for a closed port are lost.
    void Write(std::span<const std::uint8_t> bytes);

    const SerialPortProperties& Properties() const { return properties_; }
    QString PortName() const { return port_.portName(); }
    qint32 PortBaudRate() const { return port_.baudRate(); }
    QSerialPort::Parity PortParity() const { return port_.parity(); }

  private:
    void Deliver();

    UserMessages& messages_;
    QSerialPort port_;
    SerialPortProperties properties_;
    Receiver receiver_;
};

}  // namespace wavetrak
