#pragma once

#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <span>

#include "base/GlobalSettings.h"
#include "link/PortAccessMessage.h"
#include "link/SerialPortSettings.h"
#include "link/UserMessages.h"

namespace wavetrak {

// The serial link: the port the settings name, one stop bit, no handshake, DTR off.
// Received bytes go to the receiver as they arrive, or, while the owner reads at its own
// pace (ReadAtOwnPace), when it calls ReadWaiting. A port that fails while open (a USB
// converter pulled, the far end of a pseudo-terminal closed) is closed at once, never
// written again, and opened again once a second until it is back.
class SerialLink : public QObject {
    Q_OBJECT
  public:
    using Receiver = std::function<void(std::span<const std::uint8_t>)>;

    explicit SerialLink(UserMessages& messages, QObject* parent = nullptr);

    void SetReceiver(Receiver receiver) { receiver_ = std::move(receiver); }
    // Where the message of a port that will not open sends the user to choose another.
    void SetPortChoice(PortChoice choice) { portChoice_ = choice; }

    static constexpr int ReopenIntervalMs = 1000;

    // Closes the port, applies the stored settings and opens it again; shows
    // "COM port setting error !" and returns false when it cannot be opened.
    bool OpenSerialPort(const GlobalSettings& settings);
    void Close();
    // The port was lost and is being tried again.
    bool Reopening() const { return reopenTimer_.isActive(); }
    bool IsOpen() const { return port_.isOpen(); }

    // Bytes for a closed port are lost.
    void Write(std::span<const std::uint8_t> bytes);

    // On: arriving bytes wait in the port until ReadWaiting, so a converter that hands
    // over a few dozen bytes at a time does not wake the program for each. Off: they are
    // delivered as they arrive again, those waiting included.
    void ReadAtOwnPace(bool on);
    // Delivers the bytes waiting in the port, only while reading at the owner's pace;
    // true when any were delivered.
    bool ReadWaiting();
    QSerialPort::Parity PortParity() const { return port_.parity(); }

  signals:
    // The port is open: by OpenSerialPort, or again after it was lost.
    void portOpened();
    // OpenSerialPort could not open it.
    void portClosed();
    // The open port failed and has been closed; device is its path.
    void portLost(const QString& device);

  private:
    void Deliver();
    void PortError(QSerialPort::SerialPortError error);
    void TryReopen();
    void Configure();
    void PauseArrivalReads(bool paused);
    bool HungUp() const;

    UserMessages& messages_;
    QSerialPort port_;
    SerialPortProperties properties_;
    Receiver receiver_;
    QString devicePath_;
    QTimer reopenTimer_;
    bool ownPace_ = false;
    PortChoice portChoice_ = PortChoice::Dialog;
    // The port's own read notifier, found after each opening.
    QPointer<QSocketNotifier> arrivalNotifier_;
};

}  // namespace wavetrak
