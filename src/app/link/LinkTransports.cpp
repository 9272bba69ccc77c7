#include "LinkTransports.h"

namespace wavetrak {

LinkTransports::LinkTransports(ShellPorts ports, std::unique_ptr<D2xxBackend> usbBackend,
                               QObject* parent)
    : QObject(parent),
      serial_(ports.messages),
      usb_(std::move(usbBackend), ports.messages),
      poll_(usb_, ports.messages, static_cast<UsbPollClient&>(*this)),
      output_(serial_, &usb_),
      link_(LinkPorts{output_, replyTimer_, pollTimer_, ports.messages, ports.status,
                      ports.controls, ports.frames, ports.capture, ports.pictureFile, usb_}) {
    // While polling, the serial port and the USB device are read at the link's own events:
    // the link passes frames on at its ticks anyway. Bytes that were waiting when the
    // time-out expired broke the silence it measures, and their chunk restarts it.
    replyTimer_.SetHandler([this] {
        if (!ReadWaiting()) link_.ReplyTimeout();
    });
    pollTimer_.SetHandler([this] {
        ReadWaiting();
        // What was read may have ended the run (the USB device found gone).
        if (link_.IsPolling()) link_.PollTick();
    });
    pollTimer_.SetActivityHandler([this](bool polling) {
        serial_.ReadAtOwnPace(polling);
        poll_.ReadAtOwnPace(polling);
    });
    replyTimer_.SetActivityHandler([this](bool waiting) { poll_.ExpectReply(waiting); });
    serial_.SetReceiver([this](std::span<const std::uint8_t> bytes) { Receive(bytes); });
    connect(&serial_, &SerialLink::portOpened, this, [this] { link_.SerialPortOpened(); });
    connect(&serial_, &SerialLink::portClosed, this, [this] { link_.SerialPortClosed(); });
    connect(&serial_, &SerialLink::portLost, this,
            [this](const QString& device) { link_.SerialPortLost(device.toStdString()); });
    connect(&pictureStepper_, &QTimer::timeout, this, &LinkTransports::StepPicture);
}

LinkTransports::~LinkTransports() {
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
    const bool serial = serial_.ReadWaiting();
    const bool usb = poll_.ReadWaiting();
    return serial || usb;
}

void LinkTransports::Receive(std::span<const std::uint8_t> bytes) {
    if (tap_) tap_(bytes);
    link_.ReceiveBytes(bytes);
}

void LinkTransports::UsbDeviceLost() {
    link_.UsbDeviceLost();
    emit usbDeviceLost();
}

void LinkTransports::UsbDeviceBack() {
    link_.UsbDeviceBack();
    emit usbDeviceBack();
}

// A reply still on its way (a run stopped mid-reply) would be read as the picture's first
// bytes. So the request waits until that reply is in or given up, with the poll still
// reading it, as a command held back waits for the reply before it.
void LinkTransports::CaptureUsbPicture(std::function<void(UsbPictureStatus)> done) {
    pictureDone_ = std::move(done);
    pictureWaitsForReply_ = link_.AwaitingReply();
    if (pictureWaitsForReply_) {
        pictureStepper_.start(ReplyCheckMs);
    } else {
        BeginPicture();
    }
}

void LinkTransports::BeginPicture() {
    poll_.Stop();
    link_.StartUsbPicture();
    // One step a pass of the event loop, so the time-out timer is served between reads.
    pictureStepper_.start(1);
}

void LinkTransports::StepPicture() {
    if (pictureWaitsForReply_) {
        if (link_.AwaitingReply()) return;
        pictureWaitsForReply_ = false;
        BeginPicture();
        return;
    }
    const UsbPictureStatus status = link_.StepUsbPicture();
    if (status == UsbPictureStatus::Waiting) return;
    pictureStepper_.stop();
    poll_.Start();
    if (pictureDone_) pictureDone_(status);
}

}  // namespace wavetrak
