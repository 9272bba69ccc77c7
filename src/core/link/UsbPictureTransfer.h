#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "link/PictureBuffer.h"
#include "link/UsbDevice.h"

namespace wavetrak {

// The screen picture read from the USB device: wait for the first byte, then take what
// the device has queued until the silence that the reply time-out measures. A read never
// asks for more than is queued, so none waits. The picture goes into the picture buffer
// without its STX and ETX, and never past the buffer.
class UsbPictureTransfer {
  public:
    static constexpr int PictureTimeoutMs = UsbPictureTimeoutMs;
    static constexpr int NormalTimeoutMs = UsbTimeoutMs;
    static constexpr std::size_t ReadSize = 32768;
    // Bytes past the full buffer are read and dropped, so none is left for the receive
    // routine to take for a reply; a device that sends more than this never stops.
    static constexpr std::size_t DiscardLimit = 1 << 20;

    enum class Phase { Idle, WaitFirstByte, Reading };
    enum class FirstByte { Waiting, Arrived, Failed };
    enum class Read { Waiting, Bytes, Ended };

    UsbPictureTransfer(UsbDevice& usb, PictureBuffer& picture) : usb_(usb), picture_(picture) {}

    // The device's time-outs for the transfer; nothing received yet.
    void Start();
    // Waits for the first byte; fails when the device has gone or a time-out was declared.
    FirstByte WaitForFirstByte(bool timedOut);
    // Takes what is queued. Ended: the device stopped answering, returned nothing, or
    // kept sending far past the full buffer.
    Read ReadQueued();
    // Nothing is queued (or the device has gone): the silence may end the picture.
    bool QueueEmpty();
    // The picture received, without the STX and the ETX; sets PictureLength.
    std::span<const std::uint8_t> TakePicture();
    // The picture could not be stored.
    void Fail() { failed_ = true; }
    // The device's usual time-outs again.
    void Finish();

    Phase CurrentPhase() const { return phase_; }
    bool Failed() const { return failed_; }
    std::size_t Total() const { return total_; }
    std::uint16_t PictureLength() const { return pictureLength_; }

  private:
    UsbDevice& usb_;
    PictureBuffer& picture_;
    // Only ever read back after a read has filled it: no need to clear it first.
    std::array<std::uint8_t, ReadSize> in_;
    Phase phase_ = Phase::Idle;
    std::size_t total_ = 0;
    std::size_t stored_ = 0;
    bool failed_ = true;
    std::uint16_t pictureLength_ = 0;
};

}  // namespace wavetrak
