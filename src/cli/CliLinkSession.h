#pragma once

#include <functional>
#include <memory>

#include "CliShell.h"
#include "D2XXUnit.h"
#include "LinkArguments.h"
#include "QtLinkTimer.h"
#include "SerialLink.h"
#include "TransportOutput.h"
#include "UsbPoll.h"
#include "link/InstrumentLink.h"

namespace wavetrak::cli {

// The instrument link with its transport, run by the Qt event loop of the process
// (a QCoreApplication must exist). Serial unless --usb was given.
class CliLinkSession : private UsbPollClient {
  public:
    using ByteTap = std::function<void(std::span<const std::uint8_t>)>;

    CliLinkSession(const LinkArguments& arguments, CliShell& shell);
    ~CliLinkSession() override;

    // Opens the transport and selects it; false (after a message) when it cannot.
    bool Open();

    InstrumentLink& Link() { return link_; }
    // Sees every received chunk before the link does.
    void SetByteTap(ByteTap tap) { tap_ = std::move(tap); }
    // Whether the USB device has been lost and come back while the session ran.
    int UsbLosses() const { return usbLosses_; }
    int UsbReturns() const { return usbReturns_; }

    // Runs the event loop until done() holds; false when the limit passes first.
    bool RunUntil(const std::function<bool()>& done, int limitMs);

    // The screen picture over USB; the poll is stopped meanwhile.
    UsbPictureStatus CaptureUsbPicture(int limitMs);

  private:
    void Receive(std::span<const std::uint8_t> bytes);
    void UsbDataReceived(std::span<const std::uint8_t> bytes) override { Receive(bytes); }
    void UsbDeviceLost() override;
    void UsbDeviceBack() override;

    // Stands in for the device while the serial link is used.
    struct NoUsbDevice : UsbDevice {
        void SetTimeouts(int, int) override {}
        bool GetQueueStatus(std::uint32_t& count) override {
            count = 0;
            return false;
        }
        std::size_t Read(std::span<std::uint8_t>) override { return 0; }
    };

    LinkArguments arguments_;
    GlobalSettings settings_;
    CliShell& shell_;
    SerialLink serial_;
    std::unique_ptr<D2XXUnit> usb_;
    std::unique_ptr<UsbPoll> poll_;
    TransportOutput output_;
    QtLinkTimer timer1_;
    QtLinkTimer timer4_;
    NoUsbDevice noUsb_;
    InstrumentLink link_;
    ByteTap tap_;
    int usbLosses_ = 0;
    int usbReturns_ = 0;
};

}  // namespace wavetrak::cli
