#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <span>

#include "D2XXUnit.h"
#include "link/UserMessages.h"

namespace wavetrak {

// Who hears from the USB poll.
class UsbPollClient {
  public:
    virtual ~UsbPollClient() = default;
    // Bytes read from the device, for the receive routine.
    virtual void UsbDataReceived(std::span<const std::uint8_t> bytes) = 0;
    // The device has gone or is back; told just before the message about it is shown.
    virtual void UsbDeviceLost() = 0;
    virtual void UsbDeviceBack() = 0;
};

// Timer3, the USB poll. While it runs it reads what the device has queued, notices a
// device that has gone and opens it again when it comes back. It sleeps on the device's
// descriptor when the backend has one and checks at a modest pace otherwise, so an idle
// link costs next to no processor time.
class UsbPoll : public QObject {
    Q_OBJECT
  public:
    static constexpr int OpenWatchMs = 250;    // catches a device that goes without a signal
    static constexpr int ClosedRetryMs = 500;  // tries to open a device that has gone
    static constexpr int NoDescriptorMs = 5;   // a backend that cannot signal arrivals

    UsbPoll(D2XXUnit& unit, UserMessages& messages, UsbPollClient& client,
            QObject* parent = nullptr);

    // At start: open and configure the device. No message either way.
    bool OpenAtStart();
    bool UsbDeviceOpen() const { return deviceOpen_; }

    void Start();
    void Stop();
    bool IsActive() const { return active_; }

    // One pass of the poll.
    void Timer3Timer();

  private:
    void Rearm();
    void ReadQueued();
    void DeviceGone();
    void TryReopen();

    D2XXUnit& unit_;
    UserMessages& messages_;
    UsbPollClient& client_;
    QTimer timer_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool deviceOpen_ = false;
    bool active_ = false;
};

}  // namespace wavetrak
