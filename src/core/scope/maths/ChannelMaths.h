#pragma once

#include <cstdint>
#include <optional>

#include "base/ScopeFrame.h"

namespace wavetrak {

// Maths modes of the frame's MathMode.
enum MathModeValue : std::uint8_t {
    MathOff = 0,
    MathCh1PlusCh2 = 1,
    MathCh1MinusCh2 = 2,
    MathCh2MinusCh1 = 3,
    MathInverseCh1 = 4,
    MathInverseCh2 = 5,
    // A channel less the same channel of the reference trace: the instrument has no such
    // mode, the window computes them when it holds a reference.
    MathCh1MinusReference = 6,
    MathCh2MinusReference = 7,
};

// Fills the frame's MathData from the two channels by its MathMode, with the channels
// at their displayed positions; every other entry becomes 0. Returns the maths marker
// position for modes 1..5 (also stored, low 16 bits, in the frame's MathPos), nothing for
// any other mode. All in 32-bit signed integers, unclamped.
std::optional<std::int32_t> ComputeMathTrace(TScopeFrame& frame, std::int32_t ch1Position,
                                             std::int32_t ch2Position);

// Shows and hides the channel traces for a maths mode: a sum or difference replaces both,
// an inverted channel or a channel less the reference its own; maths off shows both.
// Other modes change nothing.
void ApplyMathChannelDisplay(TScopeFrame& frame, std::uint8_t mode);

}  // namespace wavetrak
