#include "link/UsbPresenceWatch.h"

#include <algorithm>

namespace wavetrak {

bool UsbPresenceWatch::OpenAtStart() {
    deviceOpen_ = usb_.OpenDevice();
    return deviceOpen_;
}

std::size_t UsbPresenceWatch::UsbPollTick() {
    if (!deviceOpen_) {
        TryReopen();
        return 0;
    }
    std::uint32_t queued = 0;
    if (!usb_.QueueStatus(queued)) {
        DeviceGone();
        return 0;
    }
    return queued > 0 ? ReadQueued(queued) : 0;
}

std::size_t UsbPresenceWatch::ReadQueued(std::uint32_t queued) {
    const std::span<const std::uint8_t> bytes = usb_.ReadQueued(std::min(queued, ReadSize));
    if (!bytes.empty()) client_.UsbDataReceived(bytes);
    return bytes.size();
}

// The client hears first, and the message comes last: the box may be modal, and the
// poll may see the device come back while it is shown.
void UsbPresenceWatch::DeviceGone() {
    deviceOpen_ = false;
    usb_.CloseDevice();
    client_.UsbDeviceLost();
    messages_.ShowError("USB device is disable.");
}

void UsbPresenceWatch::TryReopen() {
    if (!usb_.OpenDevice()) return;
    deviceOpen_ = true;
    client_.UsbDeviceBack();
    messages_.ShowInformation("USB device is enabled.");
}

}  // namespace wavetrak
