#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wavetrak {

// Conversions between the scope screen's pixels and the frame's units: trigger positions
// and levels are 1/25 division, 1.2 pixels each. Rounding is to nearest with halves to
// even (std::nearbyint under the default rounding mode). The arithmetic is done in double
// and clamped before it returns to int, so no input can overflow. Multiplying by 1.2 is
// written as 6/5 (and dividing as 5/6) so exact halves stay exact and round to even.

namespace screen_detail {

inline double TimesSixFifths(double value) {
    return value * 6.0 / 5.0;
}
inline double TimesFiveSixths(double value) {
    return value * 5.0 / 6.0;
}

}  // namespace screen_detail

// Trigger position to the x of its marker above the plot.
inline std::int32_t TrigPosToX(std::int32_t position) {
    return static_cast<std::int32_t>(
        std::clamp(std::nearbyint(screen_detail::TimesSixFifths(position)) + 5.0, 12.0, 312.0));
}

// Pixel x to the trigger position it points at.
inline std::int32_t XToTrigPos(std::int32_t x) {
    const double clamped = std::clamp(x, 12, 311);
    return static_cast<std::int32_t>(std::nearbyint(screen_detail::TimesFiveSixths(clamped - 5.0)));
}

// Trigger level to the y of its marker right of the plot.
inline std::int32_t LevelToY(std::int32_t level) {
    const double clamped = std::clamp(level, 125, 325);
    return static_cast<std::int32_t>(std::clamp(
        std::nearbyint(screen_detail::TimesSixFifths(clamped - 125.0)) + 10.0, 10.0, 249.0));
}

// Channel or maths position to the y of its marker left of the plot.
inline std::int32_t PositionToY(std::int32_t position) {
    const double clamped = std::clamp(position, 125, 325);
    return static_cast<std::int32_t>(std::clamp(
        std::nearbyint(screen_detail::TimesSixFifths(clamped - 125.0)) + 10.0, 10.0, 250.0));
}

// Pixel y to the level or position it points at; not clamped.
inline std::int32_t YToLevel(std::int32_t y) {
    return static_cast<std::int32_t>(std::nearbyint(screen_detail::TimesFiveSixths(y - 10.0))) +
           125;
}

}  // namespace wavetrak
