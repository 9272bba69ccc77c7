#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "link/UserMessages.h"

namespace wavetrak {

// The USB device as the poll uses it (the shell's D2XX layer).
class UsbConnection {
  public:
    virtual ~UsbConnection() = default;
    // Opens and configures the device; false when it is not there.
    virtual bool OpenDevice() = 0;
    virtual void CloseDevice() = 0;
    // Bytes waiting in the receive queue; false when the device has gone.
    virtual bool QueueStatus(std::uint32_t& queued) = 0;
    // Reads at most count bytes, which the queue holds, so the read never waits.
    virtual std::span<const std::uint8_t> ReadQueued(std::uint32_t count) = 0;
};

// Who hears from the watch.
class UsbPresenceClient {
  public:
    virtual ~UsbPresenceClient() = default;
    // Bytes read from the device, for the receive routine.
    virtual void UsbDataReceived(std::span<const std::uint8_t> bytes) = 0;
    // The device has gone or is back; told before the message about it is shown.
    virtual void UsbDeviceLost() = 0;
    virtual void UsbDeviceBack() = 0;
};

// The USB poll's decisions: hand on what the device has queued, notice a device
// that has gone ("USB device is disable.") and open it again when it is back ("USB device
// is enabled."). The shell decides how often a pass runs.
class UsbPresenceWatch {
  public:
    static constexpr std::uint32_t ReadSize = 32768;

    UsbPresenceWatch(UsbConnection& usb, UserMessages& messages, UsbPresenceClient& client)
        : usb_(usb), messages_(messages), client_(client) {}

    // At start: opens and configures the device. No message either way.
    bool OpenAtStart();
    bool UsbDeviceOpen() const { return deviceOpen_; }

    // One pass of the poll; returns the number of bytes handed on.
    std::size_t UsbPollTick();

  private:
    std::size_t ReadQueued(std::uint32_t queued);
    void DeviceGone();
    void TryReopen();

    UsbConnection& usb_;
    UserMessages& messages_;
    UsbPresenceClient& client_;
    bool deviceOpen_ = false;
};

}  // namespace wavetrak
