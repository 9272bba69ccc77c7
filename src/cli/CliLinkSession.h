#pragma once

#include <QCoreApplication>
#include <functional>

#include "CliShell.h"
#include "LinkArguments.h"
#include "LinkTransports.h"

namespace wavetrak::cli {

// The Qt event loop the link commands run in, one a process.
class CliApplication {
  public:
    CliApplication() : application_(argc_, argv_) {}

  private:
    int argc_ = 1;
    char name_[sizeof "wavetrak-cli"] = "wavetrak-cli";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication application_;
};

// The instrument link with its transport, run by the Qt event loop of the process
// (a QCoreApplication must exist). Serial unless --usb was given.
class CliLinkSession {
  public:
    CliLinkSession(const LinkArguments& arguments, CliShell& shell);
    ~CliLinkSession();

    // Opens the transport and selects it; false (after a message) when it cannot.
    bool Open();

    InstrumentLink& Link() { return transports_.Link(); }
    void SetByteTap(LinkTransports::ByteTap tap) { transports_.SetByteTap(std::move(tap)); }
    // How often the USB device went away and came back while the session ran.
    int UsbLosses() const { return usbLosses_; }
    int UsbReturns() const { return usbReturns_; }

    // Runs the event loop until done() holds; false when the limit passes first.
    bool RunUntil(const std::function<bool()>& done, int limitMs);

    // The screen picture over USB.
    UsbPictureStatus CaptureUsbPicture(int limitMs);

  private:
    LinkArguments arguments_;
    GlobalSettings settings_;
    CliShell& shell_;
    LinkTransports transports_;
    bool usbOpen_ = false;
    int usbLosses_ = 0;
    int usbReturns_ = 0;
};

}  // namespace wavetrak::cli
