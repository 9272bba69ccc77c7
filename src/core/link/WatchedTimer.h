#pragma once

#include <functional>
#include <utility>

#include "link/LinkTimer.h"

namespace wavetrak {

// A shell's timer as the link uses it, telling whoever watches when it starts (true) and
// stops (false).
class WatchedTimer : public LinkTimer {
  public:
    WatchedTimer(LinkTimer& timer, std::function<void(bool)> changed)
        : timer_(timer), changed_(std::move(changed)) {}

    void Start() override {
        if (timer_.IsActive()) return;
        timer_.Start();
        changed_(true);
    }
    void Stop() override {
        if (!timer_.IsActive()) return;
        timer_.Stop();
        changed_(false);
    }
    bool IsActive() const override { return timer_.IsActive(); }
    void SetInterval(int milliseconds) override { timer_.SetInterval(milliseconds); }
    int Interval() const override { return timer_.Interval(); }

  private:
    LinkTimer& timer_;
    std::function<void(bool)> changed_;
};

}  // namespace wavetrak
