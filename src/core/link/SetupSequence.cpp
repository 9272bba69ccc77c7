/*
 * Hands out the setup requests one per call of Next, moving the step on before each lookup. Some
 * steps read frame fields that earlier replies filled, so a reply must be decoded before the next
 * call. Reaching the end does not make the sequence idle: Start keeps refusing until Finish is
 * called.
 */
#include "link/SetupSequence.h"

#include "base/CommandCodes.h"

namespace wavetrak {

namespace {

enum SetupStep : int {
    // The enumerator order is the sending order. These three values are queried singly because the
    // all-settings reply does not carry them.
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

constexpr std::uint8_t RecallSlots = 5;

SetupSequence::Request Query(std::uint16_t code) {
    return {code, std::nullopt};
}

SetupSequence::Request Data(std::uint16_t value) {
    return {DataRequestCode, value};
}

// The request of a step, or none when the step is skipped.
std::optional<SetupSequence::Request> StepRequest(int step, TScopeFrame& frame) {
    switch (step) {
        case QueryTimeQuerySel:
            return Query(TimeQuerySelCode);
        case QueryAverage:
            return Query(AverageCode);
        case QueryRecallSel:
            return Query(RecallSelCode);
        case QueryTimeBase:
            return Query(frame.TimeQuerySel == 0 ? TimeBaseCode : AltTimeBaseCode);
        case RequestAllSettings:
            return Data(DataRequest::AllSettings);
        case RequestRecallReport:
            return Data(DataRequest::RecallReport);
        case RequestTraces:
            return Data(DataRequest::Traces);
        case RequestRecalledWave:
            // Slots 0 to 4 lead to a request; any other value, such as 255 for nothing recalled,
            // clears RecallShown and skips the step.
            frame.RecallShown = frame.RecallSel < RecallSlots ? 1 : 0;
            if (frame.RecallShown == 0) return std::nullopt;
            return Data(DataRequest::RecalledWave);
        case RequestLimits:
            return Data(DataRequest::Limits);
        default:
            return std::nullopt;
    }
}

}  // namespace

bool SetupSequence::Start(int slot) {
    if (!idle_) return false;
    slot_ = slot;
    loading_ = true;
    idle_ = false;
    step_ = -1;
    return true;
}

void SetupSequence::Abandon() {
    // Next increments before it compares, so its loop ends without a request.
    if (!idle_) step_ = SetupStepCount;
}

std::optional<SetupSequence::Request> SetupSequence::Next(TScopeFrame& frame) {
    while (++step_ < SetupStepCount) {
        // A skipped step does not end the sequence: with RecallSel 255 the same call goes on to
        // the limits.
        if (auto request = StepRequest(step_, frame)) return request;
    }
    return std::nullopt;
}

}  // namespace wavetrak
