#pragma once

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "ShellTimers.h"

// The main window's link timers and its Timer2 on a manual clock: nothing expires until the test
// moves the clock on, and then every expiry comes in order, with the events it causes handled
// before the next.
class ManualClock : public wavetrak::ShellTimers {
  public:
    class Timer : public wavetrak::ShellTimer {
      public:
        explicit Timer(ManualClock& clock) : clock_(clock) { clock_.timers_.push_back(this); }
        ~Timer() override { std::erase(clock_.timers_, this); }
        void SetHandler(std::function<void()> handler) override { handler_ = std::move(handler); }
        void Start() override {
            if (active_) return;
            active_ = true;
            due_ = clock_.now_ + interval_;
        }
        void Stop() override { active_ = false; }
        bool IsActive() const override { return active_; }
        void SetInterval(int milliseconds) override {
            interval_ = milliseconds;
            if (active_) due_ = clock_.now_ + interval_;
        }
        int Interval() const override { return interval_; }

      private:
        friend class ManualClock;
        ManualClock& clock_;
        std::function<void()> handler_;
        bool active_ = false;
        int interval_ = 0;
        long due_ = 0;
    };

    std::unique_ptr<wavetrak::ShellTimer> MakeTimer() override {
        return std::make_unique<Timer>(*this);
    }

    long Now() const { return now_; }

    // Moves the clock on by the time given.
    void Advance(long milliseconds) {
        const long end = now_ + milliseconds;
        for (;;) {
            QCoreApplication::processEvents();
            Timer* next = nullptr;
            for (Timer* timer : timers_) {
                if (timer->active_ && timer->due_ <= end && (!next || timer->due_ < next->due_))
                    next = timer;
            }
            if (next == nullptr) break;
            now_ = std::max(now_, next->due_);
            next->due_ = now_ + std::max(next->interval_, 1);
            if (next->handler_) next->handler_();
        }
        now_ = end;
        QCoreApplication::processEvents();
    }

    // Moves the clock on in steps of 10 ms until done holds or the time given has passed.
    bool AdvanceUntil(const std::function<bool()>& done, long milliseconds) {
        for (long passed = 0; passed < milliseconds; passed += Step) {
            if (done()) return true;
            Advance(Step);
        }
        return done();
    }

  private:
    static constexpr long Step = 10;
    long now_ = 0;
    std::vector<Timer*> timers_;
};
