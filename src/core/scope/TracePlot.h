#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wavetrak {

// A real coordinate rounded (halves to even) to a pixel coordinate. Values are pulled in
// to a range far outside the picture first, so any input converts safely.
inline std::int64_t RoundToPixel(double value) {
    constexpr double limit = 1e12;
    return static_cast<std::int64_t>(std::nearbyint(std::clamp(value, -limit, limit)));
}

}  // namespace wavetrak
