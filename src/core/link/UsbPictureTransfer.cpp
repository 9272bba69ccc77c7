/*
 * Moves one screen picture from the USB device's queue into the picture buffer in steps that the
 * caller drives, since nothing here loops. Start resets the counters, WaitForFirstByte switches to
 * reading, ReadQueued appends chunk after chunk, and TakePicture trims the framing. Finish sets
 * the phase back to Idle, which a failed wait does not do by itself.
 */
#include "link/UsbPictureTransfer.h"

#include <algorithm>

namespace wavetrak {

void UsbPictureTransfer::Start() {
    failed_ = false;
    usb_.SetTimeouts(PictureTimeoutMs, PictureTimeoutMs);
    total_ = 0;
    stored_ = 0;
    phase_ = Phase::WaitFirstByte;
}

UsbPictureTransfer::FirstByte UsbPictureTransfer::WaitForFirstByte(bool timedOut) {
    std::uint32_t queued = 0;
    // A declared time-out wins even if bytes have just been queued.
    if (!usb_.GetQueueStatus(queued) || timedOut) {
        usb_.SetTimeouts(NormalTimeoutMs, NormalTimeoutMs);
        failed_ = true;
        return FirstByte::Failed;
    }
    if (queued == 0) return FirstByte::Waiting;
    phase_ = Phase::Reading;
    return FirstByte::Arrived;
}

UsbPictureTransfer::Read UsbPictureTransfer::ReadQueued() {
    std::uint32_t queued = 0;
    if (!usb_.GetQueueStatus(queued)) return Read::Ended;
    if (queued == 0) return Read::Waiting;
    const std::size_t wanted = std::min<std::size_t>(queued, in_.size());
    const std::size_t n = std::min(usb_.Read(std::span(in_).first(wanted)), wanted);
    std::span<const std::uint8_t> bytes(in_.data(), n);
    // The first byte of the transfer is the STX.
    if (total_ == 0 && !bytes.empty()) bytes = bytes.subspan(1);
    // stored_ never exceeds the buffer size, so the subtraction cannot wrap. Once the buffer is
    // full this is 0 and only total_ still grows.
    const std::size_t stored = std::min(bytes.size(), picture_.size() - stored_);
    std::copy_n(bytes.begin(), stored, picture_.begin() + static_cast<std::ptrdiff_t>(stored_));
    stored_ += stored;
    total_ += n;
    // A device that keeps sending past a full buffer would hold the capture forever.
    const bool endless = total_ > DiscardLimit;
    return n == 0 || endless ? Read::Ended : Read::Bytes;
}

bool UsbPictureTransfer::QueueEmpty() {
    std::uint32_t queued = 0;
    return !usb_.GetQueueStatus(queued) || queued == 0;
}

// Ten bytes received give total_ 10 and stored_ 9, the STX being dropped, so the length is 8.
std::span<const std::uint8_t> UsbPictureTransfer::TakePicture() {
    // Without the STX and the ETX, and never more than was stored.
    const std::size_t length = std::min(total_ >= 2 ? total_ - 2 : 0, stored_);
    pictureLength_ = static_cast<std::uint16_t>(length);
    return std::span<const std::uint8_t>(picture_).first(length);
}

void UsbPictureTransfer::Finish() {
    phase_ = Phase::Idle;
    usb_.SetTimeouts(NormalTimeoutMs, NormalTimeoutMs);
}

}  // namespace wavetrak
