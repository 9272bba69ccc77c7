#include "link/ReplyGate.h"

#include <limits>

namespace wavetrak {

ReplyGate::ReplyGate(LinkTimer& replyTimer) : replyTimer_(replyTimer) {
    replyTimer_.SetInterval(ReplyTimeoutMs);
}

void ReplyGate::RestartTimeout() {
    replyTimer_.Stop();
    replyTimer_.Start();
}

void ReplyGate::ChunkArrived() {
    replyTimer_.Stop();
    receiveTimedOut_ = false;
}

void ReplyGate::ReplyArrived() {
    replyReceived_ = true;
    requestPending_ = false;
    timeoutCount_ = 0;
    UseInterval(ReplyTimeoutMs);
}

void ReplyGate::AwaitAutoSet(bool pausePolling) {
    UseInterval(LongReplyTimeoutMs);
    if (pausePolling) longWaitPending_ = true;
}

void ReplyGate::EndTransfer() {
    receiveTimedOut_ = true;
    replyReceived_ = true;
    requestPending_ = false;
}

ReplyGate::Expiry ReplyGate::Expire(bool polling) {
    replyTimer_.Stop();
    // The long time-out of an Auto Set serves its reply only.
    UseInterval(ReplyTimeoutMs);
    if (longWaitPending_) {
        longWaitPending_ = false;
        // The long wait only pauses polling. With polling stopped, a setup sequence or a
        // capture may be waiting on this expiry, and no later one would come to end it.
        if (polling) return Expiry::LongWaitEnded;
    }
    requestPending_ = false;
    // The count saturates: wrapping round would reach the limit again and declare a
    // time-out that did not happen.
    if (timeoutCount_ < std::numeric_limits<std::uint8_t>::max()) ++timeoutCount_;
    const std::uint8_t limit = polling ? PollingTimeoutLimit : TimeoutLimit;
    // At or past the limit: expiries counted while a time-out was already declared must
    // not hide the next one once a stray byte has cleared it.
    if (timeoutCount_ >= limit && !receiveTimedOut_) {
        receiveTimedOut_ = true;
        timeoutCount_ = 0;
        return Expiry::Declared;
    }
    if (receiveTimedOut_) return Expiry::Ignored;
    // An expiry that declares nothing releases the waiter as if the reply had come.
    replyReceived_ = true;
    return Expiry::Released;
}

void ReplyGate::UseInterval(int milliseconds) {
    if (replyTimer_.Interval() != milliseconds) replyTimer_.SetInterval(milliseconds);
}

}  // namespace wavetrak
