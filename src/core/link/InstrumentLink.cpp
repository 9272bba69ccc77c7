#include "link/InstrumentLink.h"

#include <array>

#include "link/CommandEncoder.h"

namespace wavetrak {

namespace {

constexpr std::uint16_t KeyCode = 174;
constexpr std::uint16_t AutoSetKey = 190;
constexpr std::array<std::uint16_t, 5> KnobCodes{119, 8, 28, 43, 93};

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

InstrumentLink::InstrumentLink(LinkPorts ports) : ports_(ports), receiveFrame_(ZeroFrame()) {
    ports_.timer1.SetInterval(ReplyTimeoutMs);
    ports_.timer4.SetInterval(PollIntervalMs);
}

void InstrumentLink::SetUsbSelected(bool selected) {
    usbSelected_ = selected;
    receiveFrame_.LinkFlag = selected ? 1 : 0;
}

void InstrumentLink::SendCommand(std::span<const std::uint16_t> values, std::uint16_t code) {
    DeferOrSend(EncodeCommand(code, values));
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
    SendKeyCommand(0, AutoSetKey);
    ports_.timer1.SetInterval(LongReplyTimeoutMs);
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

// While polling runs a command waits for a gap between requests, so it never
// interleaves with a reply in flight. Only the latest one waiting is kept.
void InstrumentLink::DeferOrSend(const std::string& text) {
    if (!IsPolling()) {
        SendCommandText(text);
        return;
    }
    if (deferredPending_ && deferralTicks_ > DeferralSendTick) deferredAfterSend_ = true;
    deferredCommand_ = text;
    deferredPending_ = true;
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
