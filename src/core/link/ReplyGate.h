#pragma once

#include <cstdint>

#include "link/LinkTimer.h"

namespace wavetrak {

// The reply time-out and what it decides: whether the reply a request waits for
// has come (ReplyReceived), when silence is declared a time-out (ReceiveTimedOut, counted
// in TimeoutCount), and the long wait for an Auto Set's reply (LongWaitPending).
class ReplyGate {
  public:
    static constexpr int ReplyTimeoutMs = 500;
    static constexpr int LongReplyTimeoutMs = 7000;
    // Expiries in a row that declare a time-out while polling runs, and otherwise.
    static constexpr std::uint8_t PollingTimeoutLimit = 5;
    static constexpr std::uint8_t TimeoutLimit = 1;

    // What an expiry decided.
    enum class Expiry {
        LongWaitEnded,  // the Auto Set's wait is over; polling resumes
        Released,       // the waiter goes on as if the reply had come
        Declared,       // a time-out: "Receive time out."
        Ignored,        // a time-out is already declared and no byte has come since
    };

    // Sets the interval to 500 ms and leaves the timer stopped.
    explicit ReplyGate(LinkTimer& replyTimer);

    // A request is sent: its reply is awaited.
    void ExpectReply() {
        replyReceived_ = false;
        requestPending_ = true;
    }
    // A message was sent, or a reply is still being assembled: the time-out runs; a
    // running one keeps its count.
    void StartTimeout() { replyTimer_.Start(); }
    // Bytes are flowing: the silence is measured from now.
    void RestartTimeout();
    // Every received chunk stops the time-out and ends a declared one.
    void ChunkArrived();
    // A complete reply; it also ends the long wait's interval.
    void ReplyArrived();
    // The Auto Set message goes out: its reply is given the long time-out, and while
    // polling runs, polling pauses until that time-out ends.
    void AwaitAutoSet(bool pausePolling);
    // The setup sequence or a capture starts: a time-out declared before does not count.
    void ClearTimedOut() { receiveTimedOut_ = false; }
    // A transfer ended by itself (the USB picture): the waiter is released and the
    // still running time-out declares nothing.
    void EndTransfer();

    // The reply time-out expired; polling tells whether the poll timer runs.
    Expiry Expire(bool polling);

    bool ReplyReceived() const { return replyReceived_; }
    // A request's reply is still awaited and the time-out that will give it up runs; a
    // message sent now would interleave with that reply.
    bool AwaitingReply() const { return requestPending_ && replyTimer_.IsActive(); }
    bool ReceiveTimedOut() const { return receiveTimedOut_; }
    std::uint8_t TimeoutCount() const { return timeoutCount_; }
    bool LongWaitPending() const { return longWaitPending_; }

  private:
    void UseInterval(int milliseconds);

    LinkTimer& replyTimer_;
    bool replyReceived_ = false;
    bool requestPending_ = false;
    bool receiveTimedOut_ = false;
    std::uint8_t timeoutCount_ = 0;
    bool longWaitPending_ = false;
};

}  // namespace wavetrak
