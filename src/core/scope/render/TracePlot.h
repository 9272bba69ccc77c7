#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wavetrak {

// std::nearbyint in the default rounding mode: the whole number nearest to value, halves
// to even. Inline, as the traces round a few thousand values a frame. From 2^52 up every
// double is whole; below it, the sum with 2^52 has no bits left for a fraction, so the
// addition itself rounds the magnitude.
inline double NearestEven(double value) {
    constexpr double wholeFrom = 4503599627370496.0;
    const double magnitude = std::fabs(value);
    if (!(magnitude < wholeFrom)) return value;
    return std::copysign((magnitude + wholeFrom) - wholeFrom, value);
}

// A real coordinate rounded (halves to even) to a pixel coordinate. Values are pulled in
// to a range far outside the picture first, so any input converts safely.
inline std::int64_t RoundToPixel(double value) {
    constexpr double limit = 1e12;
    return static_cast<std::int64_t>(NearestEven(std::clamp(value, -limit, limit)));
}

}  // namespace wavetrak
