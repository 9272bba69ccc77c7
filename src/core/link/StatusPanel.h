#pragma once

#include <string_view>

namespace wavetrak {

// Captions of the main window's status panel and frame-rate label. The link composes
// every text; the shell only shows it.
class StatusPanel {
  public:
    virtual ~StatusPanel() = default;
    // TxStr: the last message sent (STX and ETX included) and its length, "...(18)".
    virtual void SetTxStr(std::string_view text) = 0;
    // TXTot, right-aligned: bytes sent since start.
    virtual void SetTxTotal(std::string_view text) = 0;
    // RXTot: bytes received since start, or the byte count of a USB picture "(9664)".
    virtual void SetRxTotal(std::string_view text) = 0;
    // The frame rate label: "FrameRate = 5".
    virtual void SetFrameRate(std::string_view text) = 0;
    // The link's state beside the byte counts: "connected", "disconnected", "no reply"
    // or "USB". Called only when it changes.
    virtual void SetLinkState(std::string_view /*text*/) {}
};

}  // namespace wavetrak
