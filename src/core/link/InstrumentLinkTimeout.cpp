#include "link/InstrumentLink.h"

#include <limits>
#include <utility>

namespace wavetrak {

namespace {

constexpr std::uint8_t PollingTimeoutLimit = 5;
constexpr std::uint8_t TimeoutLimit = 1;

}  // namespace

void InstrumentLink::Timer1Timer() {
    if (handling_) {
        queuedEvents_.emplace_back(TimerEvent::Timer1);
        return;
    }
    handling_ = true;
    ExpireTimer1();
    FinishHandling();
}

void InstrumentLink::ExpireTimer1() {
    ports_.timer1.Stop();
    // During a USB picture the silence after the bytes is its end.
    if (usbPhase_ == UsbPicturePhase::Reading) {
        SavePicture();
        FinishUsbPicture();
        return;
    }
    // The long time-out of an Auto Set serves its reply only.
    UseReplyTimeout(ReplyTimeoutMs);
    if (longWaitPending_) {
        longWaitPending_ = false;
        // The long wait only pauses polling. With polling stopped, a setup sequence or a
        // capture may be waiting on this expiry, and no later one would come to end it.
        if (IsPolling()) return;
    }
    // The count saturates: wrapping round would reach the limit again and declare
    // a time-out that did not happen.
    if (timeoutCount_ < std::numeric_limits<std::uint8_t>::max()) ++timeoutCount_;
    const std::uint8_t limit = IsPolling() ? PollingTimeoutLimit : TimeoutLimit;
    // At or past the limit: expiries counted while a time-out was already declared must
    // not hide the next one once a stray byte has cleared it.
    if (timeoutCount_ >= limit && !receiveTimedOut_) DeclareTimeout();
    // An expiry that declares nothing releases the waiter as if the reply had come.
    if (!receiveTimedOut_) replyReceived_ = true;
    AdvanceSetup();
    // The message comes last: the link never waits for the user, and a shell that
    // shows it modally finds the link's state complete.
    if (std::exchange(timeoutToShow_, false)) ports_.messages.ShowError("Receive time out.");
}

void InstrumentLink::DeclareTimeout() {
    receiveTimedOut_ = true;
    timeoutToShow_ = true;
    // A picture capture that was waiting gets its controls back.
    if (!ports_.timer1.IsActive() && ports_.capture.IsTargetCaptureDisabled()) {
        ports_.controls.SetControlsEnabled(true);
        ports_.capture.EnableTargetCapture();
    }
    timeoutCount_ = 0;
}

}  // namespace wavetrak
