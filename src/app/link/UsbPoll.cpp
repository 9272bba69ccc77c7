#include "UsbPoll.h"

#include <algorithm>

namespace wavetrak {

UsbPoll::UsbPoll(D2XXUnit& unit, UserMessages& messages, UsbPollClient& client, QObject* parent)
    : QObject(parent), unit_(unit), messages_(messages), client_(client) {
    connect(&timer_, &QTimer::timeout, this, &UsbPoll::Timer3Timer);
}

bool UsbPoll::OpenAtStart() {
    deviceOpen_ = unit_.UsbOpenDevice() == FtOk;
    if (deviceOpen_) unit_.ConfigureUsbDevice();
    Rearm();
    return deviceOpen_;
}

void UsbPoll::Start() {
    active_ = true;
    Rearm();
}

void UsbPoll::Stop() {
    active_ = false;
    Rearm();
}

void UsbPoll::Timer3Timer() {
    if (deviceOpen_) {
        if (unit_.UsbGetQueueStatus() != FtOk) {
            DeviceGone();
        } else if (unit_.UsbQueueCount() > 0) {
            ReadQueued();
        }
        return;
    }
    TryReopen();
}

void UsbPoll::ReadQueued() {
    // FTDI's library waits for as many bytes as asked for: ask for what is queued.
    const std::uint32_t wanted =
        std::min<std::uint32_t>(unit_.UsbQueueCount(), D2XXUnit::BufferSize);
    const std::uint32_t n = unit_.UsbRead(wanted);
    if (n > 0) client_.UsbDataReceived(unit_.UsbInBuffer().first(n));
}

void UsbPoll::DeviceGone() {
    deviceOpen_ = false;
    notifier_.reset();  // before its descriptor is closed
    unit_.UsbCloseDevice();
    Rearm();
    // The client hears first: the box is modal and the poll may see the device come
    // back while it is shown.
    client_.UsbDeviceLost();
    messages_.ShowError("USB device is disable.");
}

void UsbPoll::TryReopen() {
    if (unit_.UsbOpenDevice() != FtOk) return;
    deviceOpen_ = true;
    unit_.ConfigureUsbDevice();
    Rearm();
    client_.UsbDeviceBack();
    messages_.ShowInformation("USB device is enabled.");
}

// Chooses how the next pass is triggered for the current state.
void UsbPoll::Rearm() {
    notifier_.reset();
    if (!active_) {
        timer_.stop();
        return;
    }
    const int descriptor = deviceOpen_ ? unit_.EventDescriptor() : -1;
    if (descriptor >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, &UsbPoll::Timer3Timer);
    }
    const int interval = !deviceOpen_      ? ClosedRetryMs
                         : descriptor >= 0 ? OpenWatchMs
                                           : NoDescriptorMs;
    if (!timer_.isActive() || timer_.interval() != interval) timer_.start(interval);
}

}  // namespace wavetrak
