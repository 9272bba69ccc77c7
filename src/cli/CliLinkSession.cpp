/*
 * Runs the instrument link for one command. The constructor settles the settings and starts
 * counting USB losses and returns, Open brings up serial or USB, and RunUntil then processes Qt
 * events on the caller's thread until a condition holds or time runs out. Open has to succeed
 * before the link is used.
 */
#include "CliLinkSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "D2xxBackendChoice.h"

namespace wavetrak::cli {
namespace {

constexpr int LoopWakeMs = 50;

}  // namespace

CliLinkSession::CliLinkSession(const LinkArguments& arguments, CliShell& shell)
    : arguments_(arguments),
      settings_(SettingsForLink(arguments)),
      shell_(shell),
      transports_({shell, shell, shell, shell, shell, shell}, ChooseD2xxBackend(settings_)) {
    transports_.SetPortChoice(PortChoice::CommandLine);
    QObject::connect(&transports_, &LinkTransports::usbDeviceLost, [this] { ++usbLosses_; });
    QObject::connect(&transports_, &LinkTransports::usbDeviceBack, [this] { ++usbReturns_; });
}

CliLinkSession::~CliLinkSession() {
    // Only a successful USB open sets usbOpen_, so a serial session or a failed open closes
    // nothing here.
    if (usbOpen_) transports_.CloseUsbDevice();
}

bool CliLinkSession::Open() {
    if (!arguments_.usb) {
        transports_.SelectSerial();
        return transports_.OpenSerialPort(settings_);
    }
    usbOpen_ = transports_.OpenUsbDevice();
    if (!usbOpen_) {
        shell_.ShowInformation("USB is not available.");
        return false;
    }
    transports_.SelectUsb();
    return true;
}

bool CliLinkSession::RunUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    // Wakes the loop now and then, so the limit is seen even when nothing happens.
    QTimer wake;
    // No slot is connected: a timeout merely ends the wait in processEvents, which could otherwise
    // sleep past the limit on a quiet link.
    wake.start(LoopWakeMs);
    // The condition is asked before the clock, so one that already holds gives true even with a
    // limit of 0.
    while (!done()) {
        if (clock.elapsed() >= limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

UsbPictureStatus CliLinkSession::CaptureUsbPicture(int limitMs) {
    // Shared, as the transfer may still end after the limit has passed.
    auto status = std::make_shared<UsbPictureStatus>(UsbPictureStatus::Waiting);
    transports_.Link().CapturePicture([status](UsbPictureStatus outcome) { *status = outcome; });
    RunUntil([&] { return *status != UsbPictureStatus::Waiting; }, limitMs);
    // Still Waiting here means the limit passed before the transfer reported an outcome.
    return *status;
}

}  // namespace wavetrak::cli
