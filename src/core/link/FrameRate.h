#pragma once

#include <cstdint>
#include <string>

namespace wavetrak {

// "FrameRate = n": frames per second after a wait of idleTicks polling ticks of 50 ms,
// rounded to the nearest integer with halves to even. idleTicks must not be 0.
std::string FrameRateText(std::uint32_t idleTicks);

}  // namespace wavetrak
