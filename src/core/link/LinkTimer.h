#pragma once

namespace wavetrak {

// A repeating timer owned by the shell. When it expires the shell calls the link's
// matching handler (ReplyTimeout or PollTick); the link itself never waits.
class LinkTimer {
  public:
    virtual ~LinkTimer() = default;
    // Starts the timer; a timer that is already running keeps its current count.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    // A running timer starts counting again with the new interval.
    virtual void SetInterval(int milliseconds) = 0;
    virtual int Interval() const = 0;
};

}  // namespace wavetrak
