#pragma once

#include <cstdint>
#include <span>

namespace wavetrak {

// Where command messages leave. The link decides which of the two to use
// (USB while the device is open and USB is the selected link, serial otherwise);
// the shell only writes. Bytes written to a closed port are simply lost.
class LinkOutput {
  public:
    virtual ~LinkOutput() = default;
    virtual void WriteSerial(std::span<const std::uint8_t> bytes) = 0;
    virtual void WriteUsb(std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace wavetrak
