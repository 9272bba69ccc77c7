// The link's connection state: the serial port lost and back, the USB device, and a run
// that waits for replies that do not come.
#include <string>
#include <utility>

#include "link/InstrumentLink.h"

namespace wavetrak {

namespace {

constexpr std::string_view NoConnectionMessage = "No connection to the instrument.";
constexpr std::string_view FrameRateCleared = "FrameRate = ";

}  // namespace

void InstrumentLink::SetUsbDeviceOpen(bool open) {
    usbDeviceOpen_ = open;
    ShowLinkState();
}

void InstrumentLink::UsbDeviceLost() {
    SetUsbDeviceOpen(false);
    StopPolling();
}

void InstrumentLink::UsbDeviceBack() {
    SetUsbDeviceOpen(true);
}

void InstrumentLink::SerialPortOpened() {
    serialOpen_ = true;
    const bool wasLost = std::exchange(serialLost_, false);
    ShowLinkState();
    if (wasLost) ports_.messages.ShowInformation("The connection to " + lostDevice_ + " is back.");
}

void InstrumentLink::SerialPortClosed() {
    serialOpen_ = false;
    ShowLinkState();
}

void InstrumentLink::SerialPortLost(std::string_view device) {
    if (serialLost_) return;
    serialOpen_ = false;
    serialLost_ = true;
    lostDevice_ = device;
    if (!usbSelected_) {
        EndRun();
        // Nothing will answer: the time-out and every wait on it end here, and a setup
        // sequence ends without passing its frame on.
        ports_.replyTimer.Stop();
        gate_.EndTransfer();
        setup_.Abandon();
        AdvanceSetup();
    }
    ShowLinkState();
    ports_.messages.ShowError("The connection to " + std::string(device) + " was lost.");
}

// The serial link is chosen and its port has failed: nothing is written, and the user
// hears it once per command instead of the port being hammered.
bool InstrumentLink::RefusedForNoConnection() {
    if (!serialLost_ || (usbDeviceOpen_ && usbSelected_)) return false;
    ports_.messages.ShowError(NoConnectionMessage);
    return true;
}

void InstrumentLink::EndRun() {
    if (!IsPolling()) return;
    poller_.Stop();
    deferral_.Clear();
    SetNoReply(false);
    ClearFrameRate();
    ports_.controls.RunEnded();
}

void InstrumentLink::ClearFrameRate() {
    ports_.status.SetFrameRate(FrameRateCleared);
}

void InstrumentLink::SetNoReply(bool noReply) {
    noReply_ = noReply;
    ShowLinkState();
}

std::string_view InstrumentLink::LinkStateText() const {
    const bool connected = usbSelected_ ? usbDeviceOpen_ : serialOpen_;
    if (!connected) return "disconnected";
    if (noReply_) return "no reply";
    return usbSelected_ ? "USB" : "connected";
}

void InstrumentLink::ShowLinkState() {
    const std::string_view state = LinkStateText();
    if (state == shownLinkState_) return;
    shownLinkState_ = state;
    ports_.status.SetLinkState(state);
}

}  // namespace wavetrak
