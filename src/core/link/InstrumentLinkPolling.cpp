#include "link/InstrumentLink.h"

#include "link/FrameRate.h"

namespace wavetrak {

namespace {

constexpr std::uint32_t IdleTicksBeforeTimeout = 30;
constexpr int PollPhaseCount = 4;
constexpr int SettingsPhase = 1;
constexpr int TracesPhase = 3;
constexpr std::uint16_t AllSettingsRequest = 9;
constexpr std::uint16_t TracesRequest = 3;

// Traces are polled only for the time bases that show a full trace in real time.
bool PollsTraces(std::uint8_t timeBase) {
    return timeBase > 5 && timeBase < 24;
}

}  // namespace

void InstrumentLink::StartPolling() {
    ports_.timer4.Start();
}

void InstrumentLink::StopPolling() {
    ports_.timer4.Stop();
    for (const HeldCommand& command : deferral_.TakeAll()) SendHeld(command);
}

bool InstrumentLink::IsPolling() const {
    return ports_.timer4.IsActive();
}

void InstrumentLink::Timer4Timer() {
    if (handling_) {
        queuedEvents_.emplace_back(TimerEvent::Timer4);
        return;
    }
    handling_ = true;
    TickTimer4();
    FinishHandling();
}

void InstrumentLink::TickTimer4() {
    if (!replyReceived_ || longWaitPending_) {
        ++idleTicks_;
    } else if (deferral_.Pending()) {
        RunDeferredTick();
    } else {
        PassFrameAndRequest();
        AdvancePollPhase();
    }
    // 1.5 s without a frame starts the time-out even when nothing was sent.
    if (idleTicks_ == IdleTicksBeforeTimeout) {
        ports_.timer1.Start();
        idleTicks_ = 0;
    }
}

void InstrumentLink::RunDeferredTick() {
    const std::optional<HeldCommand> due = deferral_.Tick();
    if (!due) return;
    // Polling pauses for the Auto Set's reply until the long time-out ends.
    if (IsAutoSet(*due)) longWaitPending_ = true;
    SendHeld(*due);
}

void InstrumentLink::PassFrameAndRequest() {
    ports_.frames.LoadFrame(receiveFrame_);
    if (pollPhase_ == SettingsPhase) {
        RequestData(AllSettingsRequest);
    } else if (pollPhase_ == TracesPhase && PollsTraces(receiveFrame_.TimeBase)) {
        RequestData(TracesRequest);
    }
}

void InstrumentLink::AdvancePollPhase() {
    pollPhase_ = (pollPhase_ + 1) % PollPhaseCount;
    if (pollPhase_ == SettingsPhase && idleTicks_ != 0) {
        ports_.status.SetFrameRate(FrameRateText(idleTicks_));
    }
    idleTicks_ = 0;
}

}  // namespace wavetrak
