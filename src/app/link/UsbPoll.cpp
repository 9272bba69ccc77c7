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

void UsbPoll::ExpectReply(bool expected) {
    if (replyExpected_ == expected) return;
    replyExpected_ = expected;
    Rearm();
}

void UsbPoll::ReadAtOwnPace(bool on) {
    if (ownPace_ == on) return;
    ownPace_ = on;
    Rearm();
}

// A full read may have left more behind; a receiver may also stop the poll or this pace.
bool UsbPoll::ReadWaiting() {
    bool delivered = false;
    while (active_ && ownPace_ && watch_.UsbDeviceOpen()) {
        const std::size_t n = watch_.UsbPollTick();
        if (n == 0) break;
        delivered = true;
        if (n < UsbPresenceWatch::ReadSize) break;
    }
    return delivered;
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
    if (!active_) {
        WatchDescriptor(-1);
        timer_.stop();
        return;
    }
    const bool open = watch_.UsbDeviceOpen();
    const int descriptor = open && !ownPace_ ? unit_.EventDescriptor() : -1;
    WatchDescriptor(descriptor);
    const bool askOften = open && !ownPace_ && descriptor < 0 && replyExpected_;
    const int interval = !open ? ClosedRetryMs : askOften ? NoDescriptorMs : OpenWatchMs;
    if (!timer_.isActive() || timer_.interval() != interval) timer_.start(interval);
}

// The notifier is kept while it watches the same descriptor: the reply time-out starts and
// stops with every chunk.
void UsbPoll::WatchDescriptor(int descriptor) {
    if (notifier_ && notifier_->socket() == descriptor) return;
    notifier_.reset();
    if (descriptor < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &UsbPoll::Timer3Timer);
}

}  // namespace wavetrak
