#pragma once

#include <QTimer>
#include <functional>

#include "link/LinkTimer.h"

namespace wavetrak {

// A LinkTimer over QTimer: starting a running timer keeps its count.
class QtLinkTimer : public LinkTimer {
  public:
    QtLinkTimer();

    // What runs at each expiry (the link's handler).
    void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    // What runs when the timer starts (true) or stops (false).
    void SetActivityHandler(std::function<void(bool)> handler) {
        activityHandler_ = std::move(handler);
    }

    void Start() override;
    void Stop() override;
    bool IsActive() const override { return timer_.isActive(); }
    void SetInterval(int milliseconds) override { timer_.setInterval(milliseconds); }
    int Interval() const override { return timer_.interval(); }

  private:
    QTimer timer_;
    std::function<void()> handler_;
    std::function<void(bool)> activityHandler_;
};

}  // namespace wavetrak
