#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/CommandCodes.h"
#include "base/ScopeFrame.h"
#include "link/CommandDeferral.h"
#include "link/LinkPorts.h"
#include "link/PictureBuffer.h"
#include "link/Poller.h"
#include "link/ReplyAssembler.h"
#include "link/ReplyGate.h"
#include "link/SetupSequence.h"
#include "link/UsbPictureTransfer.h"
#include "link/WatchedTimer.h"

namespace wavetrak {

// Outcome of one step of the USB picture transfer.
enum class UsbPictureStatus { Waiting, Received, Failed };

// The instrument link of the main window: command sending and reply reception, and the
// machines that decide when to ask and when to give up (the reply gate, the poller, the
// deferral, the setup sequence and the USB picture transfer). This facade routes bytes
// and timer expiries to them; it never waits, and every effect leaves through the ports.
// Construct it once the ports exist; it sets the intervals of both timers (500 ms and
// 50 ms) and leaves them stopped.
// Each chunk and expiry is handled to the end before the next: one that arrives while
// another is being handled (a shell's box running a nested event loop) is queued and
// handled after it, in order.
class InstrumentLink {
  public:
    static constexpr int ReplyTimeoutMs = ReplyGate::ReplyTimeoutMs;
    static constexpr int LongReplyTimeoutMs = ReplyGate::LongReplyTimeoutMs;
    static constexpr int PollIntervalMs = Poller::PollIntervalMs;
    // Polling ticks between the requests that listen for a silent instrument's return.
    static constexpr std::uint32_t StalledAskTicks = 10;
    // How often a USB capture waiting for a reply in flight looks whether it is in.
    static constexpr int ReplyCheckMs = 10;
    // Between the steps of a USB picture transfer: one a pass of the shell's event loop,
    // so the time-out is served between reads.
    static constexpr int PictureStepMs = 1;
    using PictureDone = std::function<void(UsbPictureStatus)>;

    explicit InstrumentLink(LinkPorts ports);

    // --- Link selection (the shell's transports report these) ---
    // UsbDeviceOpen: the USB device is open and configured.
    void SetUsbDeviceOpen(bool open);
    bool UsbDeviceOpen() const { return usbDeviceOpen_; }
    // The "USB" menu item is checked; also records the link in ReceiveFrame's LinkFlag.
    void SetUsbSelected(bool selected);
    bool UsbSelected() const { return usbSelected_; }
    // The USB device has gone: polling stops. It is back: commands take it again.
    void UsbDeviceLost();
    void UsbDeviceBack();

    // The serial port was opened (at start, from the port dialog, or again after a loss).
    void SerialPortOpened();
    // The serial port could not be opened: nothing is connected.
    void SerialPortClosed();
    // A read or write on the open serial port failed and the shell has closed it: a run
    // ends, one message names the device, and until SerialPortOpened every command is
    // refused with "No connection to the instrument." instead of being written.
    void SerialPortLost(std::string_view device);
    bool SerialPortLostState() const { return serialLost_; }
    // The state field's text: "connected", "disconnected", "no reply" or "USB".
    std::string_view LinkStateText() const;

    // --- Command messages ---
    // Held back while real-time polling runs (the poll timer active); a later one that sets the
    // same thing replaces it, any other queues behind it.
    void SendCommand(std::span<const std::uint16_t> values, std::uint16_t code);
    // Always sent at once.
    void SendCommandNow(std::span<const std::uint16_t> values, std::uint16_t code);
    void SendValueCommand(std::uint16_t value, std::uint16_t code);
    void SendPlainCommand(std::uint16_t code);
    // The key command (KeyCode) with the values a and b (b: RunStopKey, AutoSetKey, ...).
    void SendKeyCommand(std::uint16_t a, std::uint16_t b);
    // kind 0 contrast (119), 1 CH1 position (8), 2 CH2 position (28), 3 horizontal
    // position (43), 4 trigger level (93); any other kind sends nothing.
    void SendKnobCommand(std::uint16_t value, KnobKind kind);
    // Puts a finished message on the selected link, starts the reply time-out and
    // updates TxStr and TXTot.
    void SendCommandText(std::string_view text);
    // "Auto Set": the key command; its own reply is given 7000 ms.
    void AutoSet();

    // --- Reception ---
    // Every chunk of received bytes, of any size, from either transport.
    void ReceiveBytes(std::span<const std::uint8_t> chunk);

    // --- Timers ---
    // Reply time-out expiry. Bytes waiting on the transports broke the silence it
    // measures: they are read, and their chunk starts it again, instead.
    void ReplyTimeout();
    // Real-time polling tick: the bytes waiting are read first (they may end the run).
    void PollTick();
    // The picture timer's expiry: the next step of a USB capture.
    void PictureTick();
    // The run button: enables or disables the poll timer. Starting is refused (false, with the
    // no-connection message) while the serial port is lost. Stopping clears the frame
    // rate; the commands held back then leave one at a time, each once the reply before
    // it has come or was given up, and a command chosen meanwhile queues behind them.
    bool StartPolling();
    void StopPolling();
    bool IsPolling() const { return poller_.IsActive(); }

    // --- Setup sequence ("Setup Para." of the window in slot) ---
    // Ignored (returns false) while a sequence runs, while polling runs (the two would
    // interleave their requests on the one link) and while the serial port is lost. Its
    // first request waits for a reply still in flight. The sequence then advances on
    // replies and time-outs and ends with SetupFinished and, unless it timed out,
    // LoadFrame.
    bool StartSetupPara(int slot);
    bool SetupIdle() const { return setup_.Idle(); }
    bool SetupLoading() const { return setup_.Loading(); }
    // The user exits: a running setup sequence stops waiting. CancelQuit: the exit did
    // not happen after all, and later sequences wait for their replies again.
    void Quit();
    void CancelQuit();

    // --- Screen picture ---
    // "&Capture": a capture waits for its picture until the picture is shown, or the
    // time-out or the USB transfer ends it. Serial link: requests the picture; the reply
    // shows it through CaptureView, a declared time-out re-enables the capture controls.
    // USB link: a reply still on its way would be read as the picture's first bytes, so
    // the request waits until it is in or given up (the USB poll still reading it); then
    // the poll stops, the transfer runs on the picture timer, the poll starts again and
    // done receives the outcome, never from inside this call.
    void CapturePicture(PictureDone done = nullptr);
    bool CaptureWaiting() const { return captureWaiting_; }
    // USB link, one transfer by hand: sends the request; then call StepUsbPicture until it
    // stops returning
    // Waiting. A step reads only what the device has queued; the end of the picture is
    // the silence the reply time-out measures, so timer events are handled between steps.
    void StartUsbPicture();
    UsbPictureStatus StepUsbPicture();
    const PictureBuffer& Picture() const { return picture_; }
    std::uint16_t PictureLength() const { return transfer_.PictureLength(); }

    // --- State, for the shell and for tests ---
    const TScopeFrame& ReceiveFrame() const { return receiveFrame_; }
    // The cycling toolbar buttons step a setting of the frame and send it.
    void SetReceiveField(std::uint8_t TScopeFrame::*field, std::uint8_t value) {
        receiveFrame_.*field = value;
    }
    bool ReplyReceived() const { return gate_.ReplyReceived(); }
    // A request's reply is still on its way, and not yet given up.
    bool AwaitingReply() const { return gate_.AwaitingReply(); }
    bool ReceiveTimedOut() const { return gate_.ReceiveTimedOut(); }
    std::uint8_t TimeoutCount() const { return gate_.TimeoutCount(); }
    bool LongWaitPending() const { return gate_.LongWaitPending(); }
    bool DeferredPending() const { return deferral_.Pending(); }
    std::uint32_t TxTotal() const { return txTotal_; }
    std::uint32_t RxTotal() const { return rxTotal_; }
    // Replies with channel samples decoded so far: a frame passed on after this count
    // changed brings new traces (the other frame ticks pass the same traces again).
    std::uint32_t TraceReplies() const { return traceReplies_; }
    int PollPhase() const { return poller_.PollPhase(); }
    std::uint32_t IdleTicks() const { return poller_.IdleTicks(); }

  private:
    enum class TimerEvent { ReplyTimeout, PollTick };
    using LinkEvent = std::variant<std::vector<std::uint8_t>, TimerEvent>;

    void FinishHandling();
    void HandleQueued(const LinkEvent& event);

    void ReceiveChunk(std::span<const std::uint8_t> chunk);
    void HandleMessage(std::span<const std::uint8_t> body);
    bool ShowPicture();

    void ExpireReplyTimeout();
    void EnableWaitingCapture();
    void HandlePollTick();
    void RunDeferredTick();
    void PassFrameAndRequest();

    void DeferOrSend(HeldCommand command);
    void SendHeld(const HeldCommand& command);
    void SendNextHeld();
    bool RefusedForNoConnection();
    void EndRun();
    void ClearFrameRate();
    void SetNoReply(bool noReply);
    void ShowLinkState();
    static bool IsAutoSet(const HeldCommand& command);
    void Request(std::uint16_t code, std::span<const std::uint16_t> values);
    void RequestData(std::uint16_t value);

    void AdvanceSetup();
    bool SetupMayAsk() const;
    void FinishSetup();

    void RequestSerialPicture();
    void BeginUsbCapture();
    void EndUsbCapture(UsbPictureStatus status);
    void StepFirstPictureByte();
    void StepPictureRead();
    void EndUsbPicture(bool save);

    static LinkPorts Watched(const LinkPorts& ports, LinkTimer& replyTimer, LinkTimer& pollTimer);

    // The shell's timers, watched so that the transports are told how to read.
    WatchedTimer replyTimer_;
    WatchedTimer pollTimer_;
    LinkPorts ports_;
    TScopeFrame receiveFrame_;
    PictureBuffer picture_{};
    ReplyAssembler assembler_;
    ReplyGate gate_;
    Poller poller_;
    CommandDeferral deferral_;
    SetupSequence setup_;
    UsbPictureTransfer transfer_;

    bool usbDeviceOpen_ = false;
    bool usbSelected_ = false;
    bool serialOpen_ = false;
    bool serialLost_ = false;
    std::string lostDevice_;
    bool noReply_ = false;
    std::string_view shownLinkState_;
    std::uint32_t txTotal_ = 0;
    std::uint32_t rxTotal_ = 0;
    std::uint32_t traceReplies_ = 0;
    // Kept for their capacity: each poll tick's request and its TxStr text.
    std::string requestText_;
    std::string shownText_;

    bool captureWaiting_ = false;
    bool captureWaitsForReply_ = false;
    PictureDone captureDone_;

    bool handling_ = false;
    std::vector<LinkEvent> queuedEvents_;
    bool advancingSetup_ = false;
};

}  // namespace wavetrak
