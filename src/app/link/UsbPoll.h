#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <span>

#include "D2XXUnit.h"
#include "link/UsbPresenceWatch.h"
#include "link/UserMessages.h"

namespace wavetrak {

// Who hears from the USB poll.
using UsbPollClient = UsbPresenceClient;

// Timer3, the USB poll: runs the core's UsbPresenceWatch over the D2XX layer. It sleeps on
// the device's descriptor when the backend has one; a backend without one is asked often
// only while a reply is on its way, and four times a second otherwise, so an idle link
// costs next to no processor time. While the owner reads at its own pace (the link's
// ticks while polling), arriving bytes wait in the device until ReadWaiting.
class UsbPoll : public QObject, private UsbConnection, private UsbPresenceClient {
    Q_OBJECT
  public:
    static constexpr int OpenWatchMs = 250;    // catches a device that goes without a signal
    static constexpr int ClosedRetryMs = 500;  // tries to open a device that has gone
    static constexpr int NoDescriptorMs = 5;   // a reply on its way, no arrival signal

    UsbPoll(D2XXUnit& unit, UserMessages& messages, UsbPollClient& client,
            QObject* parent = nullptr);

    // At start: open and configure the device. No message either way.
    bool OpenAtStart();
    bool UsbDeviceOpen() const { return watch_.UsbDeviceOpen(); }

    void Start();
    void Stop();
    bool IsActive() const { return active_; }

    // A reply is on its way (the reply time-out runs), or not.
    void ExpectReply(bool expected);
    // On: arriving bytes wait in the device until ReadWaiting, and only the device's
    // presence is watched meanwhile. Off: bytes are handed on as they arrive again.
    void ReadAtOwnPace(bool on);
    // Hands on the bytes waiting in the device, only while running at the owner's pace;
    // true when any were handed on. A device found gone is reported as by the poll.
    bool ReadWaiting();
    // The wait between passes when nothing signals them, in milliseconds; 0 when stopped.
    int PassIntervalMs() const { return timer_.isActive() ? timer_.interval() : 0; }

    // One pass of the poll.
    void Timer3Timer() { watch_.UsbPollTick(); }

  private:
    bool OpenDevice() override;
    void CloseDevice() override;
    bool QueueStatus(std::uint32_t& queued) override;
    std::span<const std::uint8_t> ReadQueued(std::uint32_t count) override;

    void UsbDataReceived(std::span<const std::uint8_t> bytes) override;
    void UsbDeviceLost() override;
    void UsbDeviceBack() override;

    void Rearm();
    void WatchDescriptor(int descriptor);

    D2XXUnit& unit_;
    UsbPollClient& client_;
    UsbPresenceWatch watch_;
    QTimer timer_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool active_ = false;
    bool replyExpected_ = false;
    bool ownPace_ = false;
};

}  // namespace wavetrak
