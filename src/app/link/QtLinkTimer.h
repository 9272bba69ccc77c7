#pragma once

#include <QTimer>
#include <functional>

#include "ShellTimers.h"

namespace wavetrak {

// A LinkTimer over QTimer: starting a running timer keeps its count.
class QtLinkTimer : public ShellTimer {
  public:
    QtLinkTimer();

    // What runs at each expiry (the link's handler).
    void SetHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

    void Start() override;
    void Stop() override { timer_.stop(); }
    bool IsActive() const override { return timer_.isActive(); }
    void SetInterval(int milliseconds) override { timer_.setInterval(milliseconds); }
    int Interval() const override { return timer_.interval(); }

  private:
    QTimer timer_;
    std::function<void()> handler_;
};

}  // namespace wavetrak
