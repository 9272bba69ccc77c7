#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "D2XXUnit.h"
#include "SerialLink.h"
#include "ShellTimers.h"
#include "TransportOutput.h"
#include "UsbPoll.h"
#include "link/InstrumentLink.h"

namespace wavetrak {

// The shell's side of the instrument link, wired once: the serial port, the USB converter
// with its poll (Timer3), the reply time-out (Timer1), the polling timer (Timer4) and the
// picture capture's steps, all feeding one InstrumentLink, which decides how they are
// read and when. The owner supplies the window-side ports and the timers and reacts to
// the two signals.
class LinkTransports : public QObject, private UsbPollClient, private LinkInput {
    Q_OBJECT
  public:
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
                   QObject* parent = nullptr, ShellTimers& timers = QtShellTimers());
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

    // Sees every received chunk before the link does (for diagnostics).
    void SetByteTap(ByteTap tap) { tap_ = std::move(tap); }

  signals:
    // The USB device has gone (polling has stopped; "USB device is disable." follows),
    // or is back ("USB device is enabled." follows).
    void usbDeviceLost();
    void usbDeviceBack();

  private:
    // LinkInput: the bytes waiting on both transports, read at the link's pace.
    bool ReadWaiting() override;
    void ReadAtLinkPace(bool on) override;
    void ExpectReply(bool expected) override { poll_.ExpectReply(expected); }
    void StopUsbPoll() override { poll_.Stop(); }
    void StartUsbPoll() override { poll_.Start(); }

    void Receive(std::span<const std::uint8_t> bytes);
    void UsbDataReceived(std::span<const std::uint8_t> bytes) override { Receive(bytes); }
    void UsbDeviceLost() override;
    void UsbDeviceBack() override;

    SerialLink serial_;
    D2XXUnit usb_;
    UsbPoll poll_;
    TransportOutput output_;
    std::unique_ptr<ShellTimer> replyTimer_;
    std::unique_ptr<ShellTimer> pollTimer_;
    std::unique_ptr<ShellTimer> pictureTimer_;
    InstrumentLink link_;
    ByteTap tap_;
};

}  // namespace wavetrak
