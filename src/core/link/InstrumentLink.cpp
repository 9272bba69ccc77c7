#include "link/InstrumentLink.h"

#include <array>
#include <utility>

#include "base/CommandCodes.h"
#include "link/CommandEncoder.h"
#include "link/DecimalText.h"

namespace wavetrak {

namespace {

constexpr std::array<std::uint16_t, 2> AutoSetValues{0, AutoSetKey};

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

InstrumentLink::InstrumentLink(LinkPorts ports)
    : replyTimer_(ports.replyTimer, [this](bool on) { ports_.input.ExpectReply(on); }),
      pollTimer_(ports.pollTimer, [this](bool on) { ports_.input.ReadAtLinkPace(on); }),
      ports_(Watched(ports, replyTimer_, pollTimer_)),
      receiveFrame_(ZeroFrame()),
      gate_(replyTimer_),
      poller_(pollTimer_),
      transfer_(ports.usb, picture_) {}

// While polling, the transports are read at the link's own events (it passes frames on at
// its ticks anyway); a reply on its way is worth watching for closely.
LinkPorts InstrumentLink::Watched(const LinkPorts& ports, LinkTimer& replyTimer,
                                  LinkTimer& pollTimer) {
    return LinkPorts{ports.output,      replyTimer,     pollTimer,    ports.messages,
                     ports.status,      ports.controls, ports.frames, ports.capture,
                     ports.pictureFile, ports.usb,      ports.input,  ports.pictureTimer};
}

void InstrumentLink::SetUsbSelected(bool selected) {
    usbSelected_ = selected;
    receiveFrame_.LinkFlag = selected ? 1 : 0;
    ShowLinkState();
}

// After one event has been handled to its end, the events that arrived meanwhile are
// handled in order.
void InstrumentLink::FinishHandling() {
    for (std::size_t i = 0; i < queuedEvents_.size(); ++i) {
        const LinkEvent event = std::move(queuedEvents_[i]);
        HandleQueued(event);
    }
    queuedEvents_.clear();
    handling_ = false;
}

void InstrumentLink::HandleQueued(const LinkEvent& event) {
    if (const auto* chunk = std::get_if<std::vector<std::uint8_t>>(&event)) {
        ReceiveChunk(*chunk);
        return;
    }
    // An expiry of a timer that was stopped meanwhile is stale.
    if (std::get<TimerEvent>(event) == TimerEvent::ReplyTimeout) {
        if (ports_.replyTimer.IsActive()) ExpireReplyTimeout();
    } else if (ports_.pollTimer.IsActive()) {
        HandlePollTick();
    }
}

void InstrumentLink::SendCommand(std::span<const std::uint16_t> values, std::uint16_t code) {
    DeferOrSend(HeldCommand{EncodeCommand(code, values), CommandIdentity(code, values)});
}

// Every poll tick sends a request: it is encoded in a buffer the link keeps. The buffer is
// taken while in use, so a command sent from a box shown meanwhile gets one of its own.
void InstrumentLink::SendCommandNow(std::span<const std::uint16_t> values, std::uint16_t code) {
    std::string text = std::move(requestText_);
    text.clear();
    AppendCommand(text, code, values);
    SendCommandText(text);
    requestText_ = std::move(text);
}

void InstrumentLink::SendValueCommand(std::uint16_t value, std::uint16_t code) {
    SendCommand(std::span(&value, 1), code);
}

void InstrumentLink::SendPlainCommand(std::uint16_t code) {
    SendCommand({}, code);
}

void InstrumentLink::SendKeyCommand(std::uint16_t a, std::uint16_t b) {
    const std::array<std::uint16_t, 2> values{a, b};
    SendCommand(values, KeyCode);
}

void InstrumentLink::SendKnobCommand(std::uint16_t value, KnobKind kind) {
    if (const auto code = KnobCode(kind)) SendValueCommand(value, *code);
}

void InstrumentLink::AutoSet() {
    SendKeyCommand(AutoSetValues[0], AutoSetValues[1]);
}

void InstrumentLink::SendCommandText(std::string_view text) {
    if (RefusedForNoConnection()) return;
    // Built in one piece, in a buffer taken as the request's is: every poll tick sends one.
    std::string shown = std::move(shownText_);
    shown.clear();
    shown.append(text).append("(");
    AppendDecimal(shown, text.size());
    shown.append(")");
    ports_.status.SetTxStr(shown);
    shownText_ = std::move(shown);
    gate_.StartTimeout();
    if (usbDeviceOpen_ && usbSelected_) {
        ports_.output.WriteUsb(AsBytes(text));
    } else {
        ports_.output.WriteSerial(AsBytes(text));
    }
    txTotal_ += static_cast<std::uint32_t>(text.size());
    ports_.status.SetTxTotal(DecimalText(txTotal_).View());
}

// With polling stopped, commands still queued from the run go first.
void InstrumentLink::DeferOrSend(HeldCommand command) {
    if (IsPolling() || deferral_.HasWaiting()) {
        deferral_.Hold(std::move(command));
    } else {
        SendHeld(command);
    }
}

// The instrument takes its time over an Auto Set: its reply, and only that, is given
// the long time-out.
void InstrumentLink::SendHeld(const HeldCommand& command) {
    if (IsAutoSet(command)) gate_.AwaitAutoSet(IsPolling());
    SendCommandText(command.text);
}

// After a run, the commands held back leave one at a time: each waits until the reply
// before it has come or was given up, so none meets a reply in flight.
void InstrumentLink::SendNextHeld() {
    if (IsPolling() || gate_.AwaitingReply()) return;
    const std::optional<HeldCommand> next = deferral_.TakeNext();
    if (!next) return;
    gate_.ExpectReply();
    SendHeld(*next);
}

bool InstrumentLink::IsAutoSet(const HeldCommand& command) {
    return command.identity == CommandIdentity(KeyCode, AutoSetValues);
}

void InstrumentLink::Request(std::uint16_t code, std::span<const std::uint16_t> values) {
    gate_.ExpectReply();
    SendCommandNow(values, code);
}

void InstrumentLink::RequestData(std::uint16_t value) {
    Request(DataRequestCode, std::span(&value, 1));
}

}  // namespace wavetrak
