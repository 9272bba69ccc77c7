/*
 * Steps a four-phase poll cycle, one phase per frame tick, and resets the idle count on each such
 * tick, so the frame rate reflects only the wait just before it.
 */
#include "link/Poller.h"

#include "base/CommandCodes.h"
#include "link/FrameRate.h"

namespace wavetrak {

namespace {

constexpr int SettingsPhase = 1;
constexpr int TracesPhase = 3;

bool PollsTraces(std::uint8_t timeBase) {
    return timeBase > 5 && timeBase < 24;
}

}  // namespace

Poller::Poller(LinkTimer& pollTimer) : pollTimer_(pollTimer) {
    pollTimer_.SetInterval(PollIntervalMs);
}

Poller::FrameTick Poller::NextFrameTick(std::uint8_t timeBase) {
    FrameTick tick;
    if (pollPhase_ == SettingsPhase) {
        tick.request = DataRequest::AllSettings;
    } else if (pollPhase_ == TracesPhase && PollsTraces(timeBase)) {
        tick.request = DataRequest::Traces;
    }
    pollPhase_ = (pollPhase_ + 1) % PhaseCount;
    // The phase has already advanced here, so this holds for the tick that began in phase 0.
    if (pollPhase_ == SettingsPhase && idleTicks_ != 0) tick.frameRate = FrameRateText(idleTicks_);
    idleTicks_ = 0;
    return tick;
}

bool Poller::IdleTimeoutDue() {
    // Equality is enough only while this runs after each IdleTick; a skipped check could let the
    // count pass 30.
    if (idleTicks_ != IdleTicksBeforeTimeout) return false;
    idleTicks_ = 0;
    return true;
}

}  // namespace wavetrak
