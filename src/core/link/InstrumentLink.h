#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "link/CommandDeferral.h"
#include "link/LinkPorts.h"
#include "link/PictureBuffer.h"
#include "link/ReplyAssembler.h"
#include "scope/ScopeFrame.h"

namespace wavetrak {

// Outcome of one step of the USB picture transfer.
enum class UsbPictureStatus { Waiting, Received, Failed };

// The instrument link of the main window: command sending, reply reception, the reply
// time-out, real-time polling, the setup sequence and the USB picture transfer.
// It never waits: the shell feeds it received chunks and timer expiries, and every
// effect leaves through the ports. Construct it once the ports exist; it sets the
// intervals of both timers (500 ms and 50 ms) and leaves them stopped.
// Each chunk and expiry is handled to the end before the next: one that arrives while
// another is being handled (a shell's box running a nested event loop) is queued and
// handled after it, in order.
class InstrumentLink {
  public:
    static constexpr int ReplyTimeoutMs = 500;
    static constexpr int LongReplyTimeoutMs = 7000;
    static constexpr int PollIntervalMs = 50;

    explicit InstrumentLink(LinkPorts ports);

    // --- Link selection (the shell's transports report these) ---
    // UsbDeviceOpen: the USB device is open and configured.
    void SetUsbDeviceOpen(bool open) { usbDeviceOpen_ = open; }
    bool UsbDeviceOpen() const { return usbDeviceOpen_; }
    // The "USB" menu item is checked; also records the link in ReceiveFrame's LinkFlag.
    void SetUsbSelected(bool selected);
    bool UsbSelected() const { return usbSelected_; }

    // --- Command messages ---
    // Held back while real-time polling runs (Timer4 active); a later one that sets the
    // same thing replaces it, any other queues behind it.
    void SendCommand(std::span<const std::uint16_t> values, std::uint16_t code);
    // Always sent at once.
    void SendCommandNow(std::span<const std::uint16_t> values, std::uint16_t code);
    void SendValueCommand(std::uint16_t value, std::uint16_t code);
    void SendPlainCommand(std::uint16_t code);
    // Code 174 with the values a and b (run/stop 188, auto set 190, trigger 50 % 238).
    void SendKeyCommand(std::uint16_t a, std::uint16_t b);
    // kind 0 contrast (119), 1 CH1 position (8), 2 CH2 position (28), 3 horizontal
    // position (43), 4 trigger level (93); any other kind sends nothing.
    void SendKnobCommand(std::uint16_t value, int kind);
    // Puts a finished message on the selected link, starts the reply time-out and
    // updates TxStr and TXTot.
    void SendCommandText(std::string_view text);
    // "Auto Set": the key command; its own reply is given 7000 ms.
    void AutoSet();

    // --- Reception ---
    // Every chunk of received bytes, of any size, from either transport.
    void COMMReceiveData(std::span<const std::uint8_t> chunk);

    // --- Timers ---
    void Timer1Timer();  // reply time-out expiry
    void Timer4Timer();  // real-time polling tick
    // The run button: enables or disables Timer4. Stopping sends the commands held back
    // at once, so none goes out after what the user chooses next.
    void StartPolling();
    void StopPolling();
    bool IsPolling() const;

    // --- Setup sequence ("Setup Para." of the window in slot) ---
    // Ignored (returns false) while a sequence runs. The sequence then advances on
    // replies and time-outs and ends with SetupFinished and, unless it timed out,
    // LoadFrame.
    bool StartSetupPara(int slot);
    bool SetupIdle() const { return setupIdle_; }
    bool SetupLoading() const { return setupLoading_; }
    // The user exits: a running setup sequence stops waiting.
    void Quit();

    // --- Screen picture ---
    // Serial link: requests the picture; the reply completes it (or the time-out
    // re-enables the capture controls).
    void RequestSerialPicture();
    // USB link: sends the request; then call StepUsbPicture until it stops returning
    // Waiting. Each step makes at most one device read (which may block for the read
    // time-out), so timer events are handled between steps.
    void StartUsbPicture();
    UsbPictureStatus StepUsbPicture();
    const PictureBuffer& Picture() const { return picture_; }
    std::uint16_t PictureLength() const { return pictureLength_; }

    // --- State, for the shell and for tests ---
    const TScopeFrame& ReceiveFrame() const { return receiveFrame_; }
    // The cycling toolbar buttons step a setting of the frame and send it.
    void SetReceiveField(std::uint8_t TScopeFrame::* field, std::uint8_t value) {
        receiveFrame_.*field = value;
    }
    bool ReplyReceived() const { return replyReceived_; }
    bool ReceiveTimedOut() const { return receiveTimedOut_; }
    std::uint8_t TimeoutCount() const { return timeoutCount_; }
    bool LongWaitPending() const { return longWaitPending_; }
    bool DeferredPending() const { return deferral_.Pending(); }
    std::uint32_t TxTotal() const { return txTotal_; }
    std::uint32_t RxTotal() const { return rxTotal_; }
    int PollPhase() const { return pollPhase_; }
    std::uint32_t IdleTicks() const { return idleTicks_; }

  private:
    enum class UsbPicturePhase { Idle, WaitFirstByte, Reading };

    static constexpr std::uint16_t DataRequestCode = 200;
    static constexpr std::size_t UsbReadSize = 32768;

    enum class TimerEvent { Timer1, Timer4 };
    using LinkEvent = std::variant<std::vector<std::uint8_t>, TimerEvent>;

    void FinishHandling();
    void HandleQueued(const LinkEvent& event);

    void ReceiveChunk(std::span<const std::uint8_t> chunk);
    void ExpireTimer1();
    void TickTimer4();

    void DeferOrSend(HeldCommand command);
    void SendHeld(const HeldCommand& command);
    static bool IsAutoSet(const HeldCommand& command);
    void RequestNow(std::uint16_t code);
    void RequestData(std::uint16_t value);

    void HandleMessage(std::span<const std::uint8_t> body);
    bool ShowPicture();
    void MarkReplyReceived();

    void DeclareTimeout();
    void UseReplyTimeout(int milliseconds);

    void RunDeferredTick();
    void PassFrameAndRequest();
    void AdvancePollPhase();

    void AdvanceSetup();
    bool SendNextSetupRequest();
    bool SendSetupRequest(int step);
    void FinishSetup();

    void WaitForFirstPictureByte();
    void ReadPictureBytes();
    void SavePicture();
    void RestartReplyTimeout();
    void FinishUsbPicture();

    LinkPorts ports_;
    TScopeFrame receiveFrame_;
    PictureBuffer picture_{};
    ReplyAssembler assembler_;

    bool usbDeviceOpen_ = false;
    bool usbSelected_ = false;

    bool handling_ = false;
    std::vector<LinkEvent> queuedEvents_;

    CommandDeferral deferral_;
    std::uint32_t txTotal_ = 0;
    std::uint32_t rxTotal_ = 0;

    bool replyReceived_ = false;
    bool receiveTimedOut_ = false;
    std::uint8_t timeoutCount_ = 0;
    bool longWaitPending_ = false;
    bool timeoutToShow_ = false;
    int pollPhase_ = 0;
    std::uint32_t idleTicks_ = 0;

    bool setupIdle_ = true;
    bool setupLoading_ = false;
    bool advancingSetup_ = false;
    bool quitRequested_ = false;
    int setupSlot_ = 0;
    int setupStep_ = 0;

    UsbPicturePhase usbPhase_ = UsbPicturePhase::Idle;
    std::array<std::uint8_t, UsbReadSize> usbIn_{};
    std::size_t usbTotal_ = 0;
    std::size_t usbStored_ = 0;
    bool usbFailed_ = true;
    std::uint16_t pictureLength_ = 0;
};

}  // namespace wavetrak
