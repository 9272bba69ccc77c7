#include "UsbPoll.h"

namespace wavetrak {

UsbPoll::UsbPoll(D2XXUnit& unit, UserMessages& messages, UsbPollClient& client, QObject* parent)
    : QObject(parent),
      unit_(unit),
      client_(client),
      watch_(static_cast<UsbConnection&>(*this), messages, static_cast<UsbPresenceClient&>(*this)) {
    connect(&timer_, &QTimer::timeout, this, &UsbPoll::Timer3Timer);
}

bool UsbPoll::OpenAtStart() {
    const bool open = watch_.OpenAtStart();
    Rearm();
    return open;
}

void UsbPoll::Start() {
    active_ = true;
    Rearm();
}

void UsbPoll::Stop() {
    active_ = false;
    Rearm();
}

bool UsbPoll::OpenDevice() {
    if (unit_.UsbOpenDevice() != FtOk) return false;
    unit_.ConfigureUsbDevice();
    return true;
}

void UsbPoll::CloseDevice() {
    notifier_.reset();  // before its descriptor is closed
    unit_.UsbCloseDevice();
}

bool UsbPoll::QueueStatus(std::uint32_t& queued) {
    return unit_.GetQueueStatus(queued);
}

std::span<const std::uint8_t> UsbPoll::ReadQueued(std::uint32_t count) {
    return unit_.UsbInBuffer().first(unit_.UsbRead(count));
}

void UsbPoll::UsbDataReceived(std::span<const std::uint8_t> bytes) {
    client_.UsbDataReceived(bytes);
}

// The poll is rearmed for the new state before the client hears, so it goes on while
// the message about the change is shown.
void UsbPoll::UsbDeviceLost() {
    Rearm();
    client_.UsbDeviceLost();
}

void UsbPoll::UsbDeviceBack() {
    Rearm();
    client_.UsbDeviceBack();
}

// Chooses how the next pass is triggered for the current state.
void UsbPoll::Rearm() {
    notifier_.reset();
    if (!active_) {
        timer_.stop();
        return;
    }
    const bool open = watch_.UsbDeviceOpen();
    const int descriptor = open ? unit_.EventDescriptor() : -1;
    if (descriptor >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, &UsbPoll::Timer3Timer);
    }
    const int interval = !open ? ClosedRetryMs : descriptor >= 0 ? OpenWatchMs : NoDescriptorMs;
    if (!timer_.isActive() || timer_.interval() != interval) timer_.start(interval);
}

}  // namespace wavetrak
