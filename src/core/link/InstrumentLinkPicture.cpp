#include "link/InstrumentLink.h"

#include <algorithm>

namespace wavetrak {

namespace {

constexpr std::uint16_t PictureCode = 166;
constexpr int PictureTimeoutMs = 500;
constexpr int NormalUsbTimeoutMs = 6;

}  // namespace

void InstrumentLink::RequestSerialPicture() {
    receiveTimedOut_ = false;
    ports_.timer1.Start();
    SendValueCommand(0, PictureCode);
}

void InstrumentLink::StartUsbPicture() {
    receiveTimedOut_ = false;
    ports_.timer1.Start();
    usbFailed_ = false;
    ports_.usb.SetTimeouts(PictureTimeoutMs, PictureTimeoutMs);
    SendValueCommand(0, PictureCode);
    usbTotal_ = 0;
    usbStored_ = 0;
    ports_.status.SetRxTotal("");
    usbPhase_ = UsbPicturePhase::WaitFirstByte;
}

UsbPictureStatus InstrumentLink::StepUsbPicture() {
    switch (usbPhase_) {
        case UsbPicturePhase::WaitFirstByte:
            WaitForFirstPictureByte();
            break;
        case UsbPicturePhase::Reading:
            ReadPictureBytes();
            break;
        case UsbPicturePhase::Idle:
            break;
    }
    if (usbPhase_ != UsbPicturePhase::Idle) return UsbPictureStatus::Waiting;
    return usbFailed_ ? UsbPictureStatus::Failed : UsbPictureStatus::Received;
}

void InstrumentLink::WaitForFirstPictureByte() {
    std::uint32_t queued = 0;
    if (!ports_.usb.GetQueueStatus(queued) || receiveTimedOut_) {
        receiveTimedOut_ = true;
        ports_.usb.SetTimeouts(NormalUsbTimeoutMs, NormalUsbTimeoutMs);
        usbFailed_ = true;
        FinishUsbPicture();
        return;
    }
    if (queued == 0) return;
    usbPhase_ = UsbPicturePhase::Reading;
    RestartReplyTimeout();
}

// Takes what the device has queued and never waits for more: the end of the picture is
// the silence the reply time-out measures.
void InstrumentLink::ReadPictureBytes() {
    std::uint32_t queued = 0;
    const bool present = ports_.usb.GetQueueStatus(queued);
    if (present && queued == 0) return;
    // A device that has gone ends the transfer with what has come.
    const std::size_t wanted = present ? std::min<std::size_t>(queued, usbIn_.size()) : 0;
    const std::size_t n =
        wanted == 0 ? 0 : std::min(ports_.usb.Read(std::span(usbIn_).first(wanted)), wanted);
    std::span<const std::uint8_t> bytes(usbIn_.data(), n);
    // The first byte of the transfer is the STX.
    if (usbTotal_ == 0 && !bytes.empty()) bytes = bytes.subspan(1);
    const std::size_t stored = std::min(bytes.size(), picture_.size() - usbStored_);
    std::copy_n(bytes.begin(), stored, picture_.begin() + static_cast<std::ptrdiff_t>(usbStored_));
    usbStored_ += stored;
    usbTotal_ += n;
    ports_.status.SetRxTotal("(" + std::to_string(usbTotal_) + ")");
    // A device that keeps sending past a full buffer would hold the capture forever.
    const bool overflowing = stored < bytes.size();
    if (n == 0 || overflowing) {
        SavePicture();
        FinishUsbPicture();
        return;
    }
    RestartReplyTimeout();
}

// Bytes are flowing: the time-out measures the silence since the last bytes, as it does
// for chunks on the serial link, so a long transfer is not taken for a loss.
void InstrumentLink::RestartReplyTimeout() {
    ports_.timer1.Stop();
    ports_.timer1.Start();
}

void InstrumentLink::SavePicture() {
    // Without the STX and the ETX, and never more than was stored.
    const std::size_t length = std::min(usbTotal_ >= 2 ? usbTotal_ - 2 : 0, usbStored_);
    pictureLength_ = static_cast<std::uint16_t>(length);
    if (!ports_.pictureFile.WritePicture(std::span(picture_).first(length))) usbFailed_ = true;
}

void InstrumentLink::FinishUsbPicture() {
    usbPhase_ = UsbPicturePhase::Idle;
    // Keeps the still running time-out from declaring a loss.
    receiveTimedOut_ = true;
    replyReceived_ = true;
    ports_.usb.SetTimeouts(NormalUsbTimeoutMs, NormalUsbTimeoutMs);
}

}  // namespace wavetrak
