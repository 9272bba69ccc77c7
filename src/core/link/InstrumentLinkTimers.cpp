#include "base/CommandCodes.h"
#include "link/InstrumentLink.h"

#include <utility>

namespace wavetrak {

bool InstrumentLink::StartPolling() {
    if (RefusedForNoConnection()) return false;
    poller_.Start();
    return true;
}

void InstrumentLink::StopPolling() {
    const bool wasPolling = IsPolling();
    poller_.Stop();
    deferral_.EndRound();
    if (wasPolling) {
        SetNoReply(false);
        ClearFrameRate();
    }
    SendNextHeld();
}

void InstrumentLink::ReplyTimeout() {
    if (ports_.input.ReadWaiting()) return;
    if (handling_) {
        queuedEvents_.emplace_back(TimerEvent::ReplyTimeout);
        return;
    }
    handling_ = true;
    ExpireReplyTimeout();
    FinishHandling();
}

void InstrumentLink::ExpireReplyTimeout() {
    // During a USB picture the silence after the bytes is its end, once nothing is left
    // queued: leftovers would reach the receive routine as a reply.
    if (transfer_.CurrentPhase() == UsbPictureTransfer::Phase::Reading) {
        ports_.replyTimer.Stop();
        if (!transfer_.QueueEmpty()) {
            gate_.StartTimeout();
            return;
        }
        EndUsbPicture(true);
        return;
    }
    const ReplyGate::Expiry expiry = gate_.Expire(IsPolling());
    if (expiry == ReplyGate::Expiry::LongWaitEnded) return;
    const bool declared = expiry == ReplyGate::Expiry::Declared;
    if (declared) EnableWaitingCapture();
    // A run whose replies stopped shows no frame rate from before.
    if (declared && IsPolling()) {
        SetNoReply(true);
        ClearFrameRate();
    }
    SendNextHeld();
    AdvanceSetup();
    // The message comes last: the link never waits for the user, and a shell that
    // shows it modally finds the link's state complete.
    if (declared) ports_.messages.ShowError("Receive time out.");
}

// A picture capture that was waiting gets its controls back.
void InstrumentLink::EnableWaitingCapture() {
    if (!std::exchange(captureWaiting_, false)) return;
    ports_.controls.SetControlsEnabled(true);
    ports_.capture.EnableTargetCapture();
}

void InstrumentLink::PollTick() {
    ports_.input.ReadWaiting();
    if (!IsPolling()) return;
    if (handling_) {
        queuedEvents_.emplace_back(TimerEvent::PollTick);
        return;
    }
    handling_ = true;
    HandlePollTick();
    FinishHandling();
}

void InstrumentLink::HandlePollTick() {
    if (!gate_.ReplyReceived() || gate_.LongWaitPending()) {
        poller_.IdleTick();
    } else if (deferral_.Pending()) {
        RunDeferredTick();
    } else {
        PassFrameAndRequest();
    }
    // A declared time-out would stall polling until a byte comes, and nothing would ask
    // for one: an instrument switched off and on again would never be heard. So while it
    // stays silent the settings are asked for again each half second, quietly.
    const bool stalled = gate_.ReceiveTimedOut();
    if (stalled && !gate_.AwaitingReply() && poller_.IdleTicks() % StalledAskTicks == 0) {
        RequestData(DataRequest::AllSettings);
    }
    if (poller_.IdleTimeoutDue() && !stalled) gate_.StartTimeout();
}

void InstrumentLink::RunDeferredTick() {
    if (const std::optional<HeldCommand> due = deferral_.Tick()) SendHeld(*due);
}

void InstrumentLink::PassFrameAndRequest() {
    ports_.frames.LoadFrame(receiveFrame_);
    const Poller::FrameTick tick = poller_.NextFrameTick(receiveFrame_.TimeBase);
    if (tick.request) RequestData(*tick.request);
    if (tick.frameRate) ports_.status.SetFrameRate(*tick.frameRate);
}

}  // namespace wavetrak
