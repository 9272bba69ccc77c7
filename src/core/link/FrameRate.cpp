/*
 * Turns a polling wait into the frame rate text using integer arithmetic alone.
 */
#include "link/FrameRate.h"

namespace wavetrak {

namespace {

// 1000 ms / (ticks x 50 ms) frames per second.
constexpr std::uint32_t TicksPerSecond = 20;

// Doubling the remainder compares it with one half exactly: 20 / 8 leaves 4, a tie, and the even
// quotient 2 stays.
std::uint32_t RoundHalfEven(std::uint32_t numerator, std::uint32_t denominator) {
    const std::uint32_t quotient = numerator / denominator;
    const std::uint32_t twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator) return quotient + 1;
    if (twiceRest == denominator && quotient % 2 == 1) return quotient + 1;
    return quotient;
}

}  // namespace

std::string FrameRateText(std::uint32_t idleTicks) {
    return "FrameRate = " + std::to_string(RoundHalfEven(TicksPerSecond, idleTicks));
}

}  // namespace wavetrak
