#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "link/LinkTimer.h"

namespace wavetrak {

// Real-time polling: the four-tick cycle of frame ticks (PollPhase), the ticks
// spent waiting for a reply (IdleTicks) and the frame rate they give.
class Poller {
  public:
    static constexpr int PollIntervalMs = 50;
    static constexpr int PhaseCount = 4;
    // 1.5 s without a frame starts the reply time-out even when nothing was sent.
    static constexpr std::uint32_t IdleTicksBeforeTimeout = 30;

    // What a frame tick asks for after it has passed the frame on.
    struct FrameTick {
        std::optional<std::uint16_t> request;  // the data request's value, if any
        std::optional<std::string> frameRate;  // "FrameRate = n" when it is due
    };

    // Sets the interval to 50 ms and leaves the timer stopped.
    explicit Poller(LinkTimer& pollTimer);

    void Start() { pollTimer_.Start(); }
    void Stop() { pollTimer_.Stop(); }
    bool IsActive() const { return pollTimer_.IsActive(); }

    // A tick spent waiting for a reply.
    void IdleTick() { ++idleTicks_; }
    // A tick that passes the frame on: phase 1 asks for the settings, phase 3 for the
    // traces when the time base shows a full trace in real time; the frame rate follows
    // the wait before each phase-0 tick.
    FrameTick NextFrameTick(std::uint8_t timeBase);
    // At the end of every tick: true when the idle ticks reach 1.5 s (they then start
    // again from 0).
    bool IdleTimeoutDue();

    int PollPhase() const { return pollPhase_; }
    std::uint32_t IdleTicks() const { return idleTicks_; }

  private:
    LinkTimer& pollTimer_;
    int pollPhase_ = 0;
    std::uint32_t idleTicks_ = 0;
};

}  // namespace wavetrak
