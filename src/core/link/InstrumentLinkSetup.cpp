#include "link/InstrumentLink.h"

namespace wavetrak {

namespace {

// The setup sequence: three queries, the time base, then the data requests.
enum SetupStep : int {
    QueryTimeQuerySel,
    QueryAverage,
    QueryRecallSel,
    QueryTimeBase,
    RequestAllSettings,
    RequestRecallReport,
    RequestTraces,
    RequestRecalledWave,
    RequestLimits,
    SetupStepCount
};

constexpr std::uint16_t TimeQuerySelCode = 171;
constexpr std::uint16_t AverageCode = 124;
constexpr std::uint16_t RecallSelCode = 70;
constexpr std::uint16_t TimeBaseCode = 31;
constexpr std::uint16_t AltTimeBaseCode = 32;
constexpr std::uint8_t RecallSlots = 5;

}  // namespace

bool InstrumentLink::StartSetupPara(int slot) {
    if (!setupIdle_) return false;
    setupSlot_ = slot;
    setupLoading_ = true;
    ports_.controls.SetupStarted(slot);

    ports_.controls.SetControlsEnabled(false);
    setupIdle_ = false;
    receiveTimedOut_ = false;
    setupStep_ = -1;
    AdvanceSetup();
    return true;
}

void InstrumentLink::Quit() {
    quitRequested_ = true;
    AdvanceSetup();
}

// Sends the next request whenever the one before is answered or given up; after a
// declared time-out the rest goes out without waiting, as the waits end at once.
void InstrumentLink::AdvanceSetup() {
    if (setupIdle_ || advancingSetup_) return;
    advancingSetup_ = true;
    while (!setupIdle_ &&
           (setupStep_ < 0 || replyReceived_ || receiveTimedOut_ || quitRequested_)) {
        if (!SendNextSetupRequest()) FinishSetup();
    }
    advancingSetup_ = false;
}

bool InstrumentLink::SendNextSetupRequest() {
    while (++setupStep_ < SetupStepCount) {
        if (SendSetupRequest(setupStep_)) return true;
    }
    return false;
}

bool InstrumentLink::SendSetupRequest(int step) {
    switch (step) {
        case QueryTimeQuerySel:
            RequestNow(TimeQuerySelCode);
            return true;
        case QueryAverage:
            RequestNow(AverageCode);
            return true;
        case QueryRecallSel:
            RequestNow(RecallSelCode);
            return true;
        case QueryTimeBase:
            RequestNow(receiveFrame_.TimeQuerySel == 0 ? TimeBaseCode : AltTimeBaseCode);
            return true;
        case RequestAllSettings:
            RequestData(9);
            return true;
        case RequestRecallReport:
            RequestData(7);
            return true;
        case RequestTraces:
            RequestData(3);
            return true;
        case RequestRecalledWave:
            receiveFrame_.RecallShown = receiveFrame_.RecallSel < RecallSlots ? 1 : 0;
            if (receiveFrame_.RecallShown == 0) return false;
            RequestData(5);
            return true;
        case RequestLimits:
            RequestData(6);
            return true;
        default:
            return false;
    }
}

void InstrumentLink::FinishSetup() {
    setupIdle_ = true;
    ports_.controls.SetControlsEnabled(true);
    if (!receiveTimedOut_) ports_.frames.LoadFrame(receiveFrame_);
    setupLoading_ = false;
    ports_.controls.SetupFinished(setupSlot_);
}

}  // namespace wavetrak
