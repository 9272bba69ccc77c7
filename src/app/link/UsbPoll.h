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
// the device's descriptor when the backend has one and checks at a modest pace
// otherwise, so an idle link costs next to no processor time.
class UsbPoll : public QObject, private UsbConnection, private UsbPresenceClient {
    Q_OBJECT
  public:
    static constexpr int OpenWatchMs = 250;    // catches a device that goes without a signal
    static constexpr int ClosedRetryMs = 500;  // tries to open a device that has gone
    static constexpr int NoDescriptorMs = 5;   // a backend that cannot signal arrivals

    UsbPoll(D2XXUnit& unit, UserMessages& messages, UsbPollClient& client,
            QObject* parent = nullptr);

    // At start: open and configure the device. No message either way.
    bool OpenAtStart();
    bool UsbDeviceOpen() const { return watch_.UsbDeviceOpen(); }

    void Start();
    void Stop();
    bool IsActive() const { return active_; }

    // One pass of the poll.
    void Timer3Timer() { watch_.Timer3Timer(); }

  private:
    bool OpenDevice() override;
    void CloseDevice() override;
    bool QueueStatus(std::uint32_t& queued) override;
    std::span<const std::uint8_t> ReadQueued(std::uint32_t count) override;

    void UsbDataReceived(std::span<const std::uint8_t> bytes) override;
    void UsbDeviceLost() override;
    void UsbDeviceBack() override;

    void Rearm();

    D2XXUnit& unit_;
    UsbPollClient& client_;
    UsbPresenceWatch watch_;
    QTimer timer_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool active_ = false;
};

}  // namespace wavetrak
