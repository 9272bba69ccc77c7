#include "CliLinkSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "D2xxBackendChoice.h"

namespace wavetrak::cli {
namespace {

constexpr int LoopWakeMs = 50;

std::unique_ptr<D2XXUnit> MakeUsbUnit(const LinkArguments& arguments,
                                      const GlobalSettings& settings, UserMessages& messages) {
    if (!arguments.usb) return nullptr;
    return std::make_unique<D2XXUnit>(ChooseD2xxBackend(settings), messages);
}

}  // namespace

CliLinkSession::CliLinkSession(const LinkArguments& arguments, CliShell& shell)
    : arguments_(arguments),
      settings_(SettingsForLink(arguments)),
      shell_(shell),
      serial_(shell),
      usb_(MakeUsbUnit(arguments, settings_, shell)),
      poll_(usb_ ? std::make_unique<UsbPoll>(*usb_, shell, static_cast<UsbPollClient&>(*this))
                 : nullptr),
      output_(serial_, usb_.get()),
      link_(LinkPorts{output_, timer1_, timer4_, shell, shell, shell, shell, shell, shell,
                      usb_ ? static_cast<UsbDevice&>(*usb_) : noUsb_}) {
    timer1_.SetHandler([this] { link_.Timer1Timer(); });
    timer4_.SetHandler([this] { link_.Timer4Timer(); });
    serial_.SetReceiver([this](std::span<const std::uint8_t> bytes) { Receive(bytes); });
}

CliLinkSession::~CliLinkSession() {
    if (poll_) poll_->Stop();
    if (usb_ && poll_ && poll_->UsbDeviceOpen()) usb_->UsbCloseDevice();
}

bool CliLinkSession::Open() {
    if (!arguments_.usb) {
        link_.SetUsbSelected(false);
        return serial_.OpenSerialPort(settings_);
    }
    if (!poll_->OpenAtStart()) {
        shell_.ShowInformation("USB is not available.");
        return false;
    }
    link_.SetUsbDeviceOpen(true);
    link_.SetUsbSelected(true);
    poll_->Start();
    return true;
}

void CliLinkSession::Receive(std::span<const std::uint8_t> bytes) {
    if (tap_) tap_(bytes);
    link_.COMMReceiveData(bytes);
}

void CliLinkSession::UsbDeviceLost() {
    ++usbLosses_;
    link_.SetUsbDeviceOpen(false);
    link_.StopPolling();
}

void CliLinkSession::UsbDeviceBack() {
    ++usbReturns_;
    link_.SetUsbDeviceOpen(true);
}

bool CliLinkSession::RunUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    // Wakes the loop now and then, so the limit is seen even when nothing happens.
    QTimer wake;
    wake.start(LoopWakeMs);
    while (!done()) {
        if (clock.elapsed() >= limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

UsbPictureStatus CliLinkSession::CaptureUsbPicture(int limitMs) {
    poll_->Stop();
    link_.StartUsbPicture();
    UsbPictureStatus status = UsbPictureStatus::Waiting;
    // One step a pass of the loop, so the time-out timer is served between reads.
    QTimer stepper;
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        if (status == UsbPictureStatus::Waiting) status = link_.StepUsbPicture();
    });
    stepper.start(1);
    RunUntil([&] { return status != UsbPictureStatus::Waiting; }, limitMs);
    poll_->Start();
    return status;
}

}  // namespace wavetrak::cli
