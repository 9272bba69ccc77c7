#include "link/InstrumentLink.h"

#include <array>
#include <utility>

#include "link/CommandEncoder.h"

namespace wavetrak {

namespace {

constexpr std::uint16_t KeyCode = 174;
constexpr std::uint16_t AutoSetKey = 190;
constexpr std::array<std::uint16_t, 2> AutoSetValues{0, AutoSetKey};
constexpr std::array<std::uint16_t, 5> KnobCodes{119, 8, 28, 43, 93};

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

InstrumentLink::InstrumentLink(LinkPorts ports) : ports_(ports), receiveFrame_(ZeroFrame()) {
    ports_.timer1.SetInterval(ReplyTimeoutMs);
    ports_.timer4.SetInterval(PollIntervalMs);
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
    if (std::get<TimerEvent>(event) == TimerEvent::Timer1) {
        if (ports_.timer1.IsActive()) ExpireTimer1();
    } else if (ports_.timer4.IsActive()) {
        TickTimer4();
    }
}

void InstrumentLink::SetUsbSelected(bool selected) {
    usbSelected_ = selected;
    receiveFrame_.LinkFlag = selected ? 1 : 0;
}

void InstrumentLink::SendCommand(std::span<const std::uint16_t> values, std::uint16_t code) {
    DeferOrSend(HeldCommand{EncodeCommand(code, values), CommandIdentity(code, values)});
}

void InstrumentLink::SendCommandNow(std::span<const std::uint16_t> values, std::uint16_t code) {
    SendCommandText(EncodeCommand(code, values));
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

void InstrumentLink::SendKnobCommand(std::uint16_t value, int kind) {
    if (kind < 0 || kind >= static_cast<int>(KnobCodes.size())) return;
    SendValueCommand(value, KnobCodes[static_cast<std::size_t>(kind)]);
}

void InstrumentLink::AutoSet() {
    SendKeyCommand(AutoSetValues[0], AutoSetValues[1]);
}

void InstrumentLink::SendCommandText(std::string_view text) {
    ports_.status.SetTxStr(std::string(text) + "(" + std::to_string(text.size()) + ")");
    ports_.timer1.Start();
    if (usbDeviceOpen_ && usbSelected_) {
        ports_.output.WriteUsb(AsBytes(text));
    } else {
        ports_.output.WriteSerial(AsBytes(text));
    }
    txTotal_ += static_cast<std::uint32_t>(text.size());
    ports_.status.SetTxTotal(std::to_string(txTotal_));
}

void InstrumentLink::DeferOrSend(HeldCommand command) {
    if (IsPolling()) {
        deferral_.Hold(std::move(command));
    } else {
        SendHeld(command);
    }
}

// The instrument takes its time over an Auto Set: its reply, and only that, is given
// the long time-out.
void InstrumentLink::SendHeld(const HeldCommand& command) {
    if (IsAutoSet(command)) UseReplyTimeout(LongReplyTimeoutMs);
    SendCommandText(command.text);
}

bool InstrumentLink::IsAutoSet(const HeldCommand& command) {
    return command.identity == CommandIdentity(KeyCode, AutoSetValues);
}

void InstrumentLink::UseReplyTimeout(int milliseconds) {
    if (ports_.timer1.Interval() != milliseconds) ports_.timer1.SetInterval(milliseconds);
}

void InstrumentLink::RequestNow(std::uint16_t code) {
    replyReceived_ = false;
    SendCommandNow({}, code);
}

void InstrumentLink::RequestData(std::uint16_t value) {
    replyReceived_ = false;
    SendCommandNow(std::span(&value, 1), DataRequestCode);
}

}  // namespace wavetrak
