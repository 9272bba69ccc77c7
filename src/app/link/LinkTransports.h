#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "D2XXUnit.h"
#include "QtLinkTimer.h"
#include "SerialLink.h"
#include "TransportOutput.h"
#include "UsbPoll.h"
#include "link/InstrumentLink.h"

namespace wavetrak {

// The shell's side of the instrument link, wired once: the serial port, the USB converter
// with its poll (Timer3), the reply time-out (Timer1) and the polling timer (Timer4),
// all feeding one InstrumentLink. The owner supplies the window-side ports and reacts to
// the two signals.
class LinkTransports : public QObject, private UsbPollClient {
    Q_OBJECT
  public:
    // How often a capture waiting for a reply in flight looks whether it is in.
    static constexpr int ReplyCheckMs = 10;

    struct ShellPorts {
        UserMessages& messages;
        StatusPanel& status;
        ShellControls& controls;
        FrameTarget& frames;
        CaptureView& capture;
        PictureFile& pictureFile;
    };
    using ByteTap = std::function<void(std::span<const std::uint8_t>)>;

    LinkTransports(ShellPorts ports, std::unique_ptr<D2xxBackend> usbBackend,
                   QObject* parent = nullptr);
    ~LinkTransports() override;

    InstrumentLink& Link() { return link_; }

    // (Re)opens the serial port with the stored settings ("COM port setting error !").
    bool OpenSerialPort(const GlobalSettings& settings) { return serial_.OpenSerialPort(settings); }
    void SetPortChoice(PortChoice choice) { serial_.SetPortChoice(choice); }
    // Opens and configures the USB device at start; no message either way.
    bool OpenUsbDevice();
    // Closes the USB device at exit, whether or not it is open.
    void CloseUsbDevice() { usb_.UsbCloseDevice(); }

    // Link selection: USB runs the poll, the serial link stops it. Neither opens or
    // closes a device.
    void SelectUsb();
    void SelectSerial();

    // The screen picture over USB, step by step between events; the poll is stopped
    // meanwhile and started again afterwards. done receives the outcome.
    void CaptureUsbPicture(std::function<void(UsbPictureStatus)> done);

    // Sees every received chunk before the link does (for diagnostics).
    void SetByteTap(ByteTap tap) { tap_ = std::move(tap); }

  signals:
    // The USB device has gone (polling has stopped; "USB device is disable." follows),
    // or is back ("USB device is enabled." follows).
    void usbDeviceLost();
    void usbDeviceBack();

  private:
    // The bytes waiting on both transports, while they are read at the link's pace.
    bool ReadWaiting();
    void Receive(std::span<const std::uint8_t> bytes);
    void UsbDataReceived(std::span<const std::uint8_t> bytes) override { Receive(bytes); }
    void UsbDeviceLost() override;
    void UsbDeviceBack() override;
    void StepPicture();
    void BeginPicture();

    SerialLink serial_;
    D2XXUnit usb_;
    UsbPoll poll_;
    TransportOutput output_;
    QtLinkTimer replyTimer_;
    QtLinkTimer pollTimer_;
    InstrumentLink link_;
    ByteTap tap_;
    QTimer pictureStepper_;
    std::function<void(UsbPictureStatus)> pictureDone_;
    bool pictureWaitsForReply_ = false;
};

}  // namespace wavetrak
