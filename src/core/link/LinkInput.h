#pragma once

namespace wavetrak {

// The transports' side of reading, as the link paces it: the shell moves the bytes and
// starts or stops what the link tells it.
class LinkInput {
  public:
    virtual ~LinkInput() = default;
    // Hands the bytes waiting on the transports to ReceiveBytes now, before it returns;
    // true when there were any.
    virtual bool ReadWaiting() = 0;
    // On while real-time polling runs: arriving bytes wait until ReadWaiting. Off: they
    // are handed on as they arrive.
    virtual void ReadAtLinkPace(bool on) = 0;
    // A reply is on its way (the reply time-out runs), or no longer.
    virtual void ExpectReply(bool expected) = 0;
    // The USB poll, stopped while the picture transfer reads the device itself.
    virtual void StopUsbPoll() = 0;
    virtual void StartUsbPoll() = 0;
};

}  // namespace wavetrak
