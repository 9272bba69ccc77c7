#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/ScopeFrame.h"

namespace wavetrak {

// The popup menu's ON/OFF choices of a scope window. Every frame carries display flags of
// its own, and a running window loads a new frame many times a second: a flag the user
// set holds over the frames loaded after it, until the user sets it back to what the
// frames say.
class DisplayToggles {
  public:
    enum Flag : std::uint8_t { Ch1Off, Ch2Off, MathShown, RecallShown, LimitHidden, FlagCount };

    // The flags a frame is loaded with, before the choices: what they fall back to. A
    // load always shows the maths trace.
    void Remember(const TScopeFrame& source);
    // The user set the flag to value.
    void Choose(Flag flag, std::uint8_t value);
    // The channels' flags were set by another choice of the user (the maths mode).
    void ForgetChannels();
    void ApplyTo(TScopeFrame& frame) const;

  private:
    std::array<std::uint8_t, FlagCount> loaded_{};
    std::array<std::optional<std::uint8_t>, FlagCount> chosen_{};
};

}  // namespace wavetrak
