#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/ScopeFrame.h"

namespace wavetrak {

// The scales of the instrument that a scope window's keys step.
enum class ScaleField : std::uint8_t { TimeBase, Ch1VoltDiv, Ch2VoltDiv };

struct InstrumentScales {
    std::uint8_t timeBase = 0;
    std::uint8_t ch1VoltDiv = 0;
    std::uint8_t ch2VoltDiv = 0;
    bool operator==(const InstrumentScales&) const = default;
};

// A scale a key sent: the field and its new index.
struct SentScale {
    ScaleField field;
    std::uint8_t value;
    bool operator==(const SentScale&) const = default;
};

// Scales a window's keys sent that no frame has reported yet. While stopped no frame comes,
// and a running window's frames show the old value until the instrument has the command:
// a key pressed meanwhile steps on from what was sent, and the readouts show it. A sent
// scale is forgotten once a frame reports a change of it (to the value sent, or to another
// the instrument took).
class SentScales {
  public:
    // value was sent for field while the window's frame showed shown.
    void Sent(SentScale sent, std::uint8_t shown);
    // A frame is loaded; true when it made a sent scale forgotten.
    bool FrameLoaded(const TScopeFrame& frame);
    bool Any() const;
    // The frame's scales with the sent ones over them.
    InstrumentScales Over(const TScopeFrame& frame) const;
    void ApplyTo(TScopeFrame& frame) const;

  private:
    struct Pending {
        std::uint8_t value;
        std::uint8_t shown;
    };
    std::array<std::optional<Pending>, 3> pending_{};
};

}  // namespace wavetrak
