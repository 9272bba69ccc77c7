#include "link/InstrumentLink.h"

namespace wavetrak {

bool InstrumentLink::StartSetupPara(int slot) {
    if (IsPolling() || RefusedForNoConnection()) return false;
    if (!setup_.Start(slot)) return false;
    ports_.controls.SetupStarted(slot);
    ports_.controls.SetControlsEnabled(false);
    gate_.ClearTimedOut();
    AdvanceSetup();
    return true;
}

void InstrumentLink::Quit() {
    setup_.Quit();
    AdvanceSetup();
}

void InstrumentLink::CancelQuit() {
    setup_.CancelQuit();
}

// Sends the next request whenever the one before is answered or given up; after a
// declared time-out the rest goes out without waiting, as the waits end at once. The
// first request waits for a reply still in flight (a command sent after a run).
void InstrumentLink::AdvanceSetup() {
    if (setup_.Idle() || advancingSetup_) return;
    advancingSetup_ = true;
    while (!setup_.Idle() && (setup_.QuitRequested() || SetupMayAsk())) {
        const std::optional<SetupSequence::Request> next = setup_.Next(receiveFrame_);
        if (!next) {
            FinishSetup();
        } else if (next->value) {
            RequestData(*next->value);
        } else {
            Request(next->code, {});
        }
    }
    advancingSetup_ = false;
}

bool InstrumentLink::SetupMayAsk() const {
    if (setup_.AtStart()) return !gate_.AwaitingReply();
    return gate_.ReplyReceived() || gate_.ReceiveTimedOut();
}

void InstrumentLink::FinishSetup() {
    setup_.Finish();
    ports_.controls.SetControlsEnabled(true);
    if (!gate_.ReceiveTimedOut()) ports_.frames.LoadFrame(receiveFrame_);
    setup_.EndLoading();
    ports_.controls.SetupFinished(setup_.Slot());
}

}  // namespace wavetrak
