#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace wavetrak {

// The device's read and write time-outs: short while the poll reads, long enough during
// the picture transfer for the instrument to keep sending.
inline constexpr int UsbTimeoutMs = 6;
inline constexpr int UsbPictureTimeoutMs = 500;

// The calls of the USB device that the picture transfer makes itself (the USB poll of
// the shell is stopped meanwhile).
class UsbDevice {
  public:
    virtual ~UsbDevice() = default;
    // Read and write time-outs in milliseconds: 500 during the picture transfer, 6 else.
    virtual void SetTimeouts(int readMs, int writeMs) = 0;
    // Bytes waiting in the receive queue; false when the device is gone.
    virtual bool GetQueueStatus(std::uint32_t& count) = 0;
    // Reads what arrives within the read time-out, at most destination.size() bytes.
    virtual std::size_t Read(std::span<std::uint8_t> destination) = 0;
};

}  // namespace wavetrak
