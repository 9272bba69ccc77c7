/*
 * Passes the link's outgoing bytes on to the serial port or the USB unit; it owns neither, so both
 * must outlive it.
 */
#pragma once

#include "D2XXUnit.h"
#include "SerialLink.h"
#include "link/LinkOutput.h"

namespace wavetrak {

// The link's output over the two transports.
class TransportOutput : public LinkOutput {
  public:
    TransportOutput(SerialLink& serial, D2XXUnit* usb) : serial_(serial), usb_(usb) {}

    void WriteSerial(std::span<const std::uint8_t> bytes) override { serial_.Write(bytes); }
    void WriteUsb(std::span<const std::uint8_t> bytes) override {
        // Without a USB unit the bytes are dropped silently.
        if (usb_) usb_->UsbWrite(bytes);
    }

  private:
    SerialLink& serial_;
    D2XXUnit* usb_;
};

}  // namespace wavetrak
