/*
 * Joins the serial port and the USB converter to one InstrumentLink. Bytes from either transport
 * meet in Receive, while timer expiries and port or device changes are passed on to the link as
 * calls. In the other direction the link sends through output_ and steers reading through the
 * LinkInput overrides.
 */
#include "LinkTransports.h"

namespace wavetrak {

LinkTransports::LinkTransports(ShellPorts ports, std::unique_ptr<D2xxBackend> usbBackend,
                               QObject* parent, ShellTimers& timers)
    : QObject(parent),
      serial_(ports.messages),
      usb_(std::move(usbBackend), ports.messages),
      poll_(usb_, ports.messages, static_cast<UsbPollClient&>(*this)),
      output_(serial_, &usb_),
      replyTimer_(timers.MakeTimer()),
      pollTimer_(timers.MakeTimer()),
      pictureTimer_(timers.MakeTimer()),
      link_(LinkPorts{output_, *replyTimer_, *pollTimer_, ports.messages, ports.status,
                      ports.controls, ports.frames, ports.capture, ports.pictureFile, usb_,
                      static_cast<LinkInput&>(*this), *pictureTimer_}) {
    // Handlers are set in the body, when link_ exists for them to call.
    replyTimer_->SetHandler([this] { link_.ReplyTimeout(); });
    pollTimer_->SetHandler([this] { link_.PollTick(); });
    pictureTimer_->SetHandler([this] { link_.PictureTick(); });
    serial_.SetReceiver([this](std::span<const std::uint8_t> bytes) { Receive(bytes); });
    connect(&serial_, &SerialLink::portOpened, this, [this] { link_.SerialPortOpened(); });
    connect(&serial_, &SerialLink::portClosed, this, [this] { link_.SerialPortClosed(); });
    connect(&serial_, &SerialLink::portLost, this,
            [this](const QString& device) { link_.SerialPortLost(device.toStdString()); });
}

LinkTransports::~LinkTransports() {
    // Stops polling while link_, which the poll's callbacks reach, is still alive.
    poll_.Stop();
}

bool LinkTransports::OpenUsbDevice() {
    const bool open = poll_.OpenAtStart();
    link_.SetUsbDeviceOpen(open);
    return open;
}

void LinkTransports::SelectUsb() {
    poll_.Start();
    link_.SetUsbSelected(true);
}

void LinkTransports::SelectSerial() {
    poll_.Stop();
    link_.SetUsbSelected(false);
}

bool LinkTransports::ReadWaiting() {
    // Both reads run before the results are combined; a direct || would skip USB whenever the
    // serial port delivered something.
    const bool serial = serial_.ReadWaiting();
    const bool usb = poll_.ReadWaiting();
    return serial || usb;
}

void LinkTransports::ReadAtLinkPace(bool on) {
    serial_.ReadAtOwnPace(on);
    poll_.ReadAtOwnPace(on);
}

void LinkTransports::Receive(std::span<const std::uint8_t> bytes) {
    // The tap is optional, and an empty one is skipped.
    if (tap_) tap_(bytes);
    link_.ReceiveBytes(bytes);
}

void LinkTransports::UsbDeviceLost() {
    // The link is told first, so slots on the signal find it already informed.
    link_.UsbDeviceLost();
    emit usbDeviceLost();
}

void LinkTransports::UsbDeviceBack() {
    link_.UsbDeviceBack();
    emit usbDeviceBack();
}

}  // namespace wavetrak
