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

// The plot area of the scope screen, where the grid and the traces are drawn: the grid's
// frame runs from (PlotLeft, PlotTop) to (PlotRight - 1, PlotBottom - 1); the strips
// around it hold the markers. Everything that draws, hits or prints the plot uses these.
inline constexpr int PlotLeft = 12;
inline constexpr int PlotRight = 312;
inline constexpr int PlotTop = 10;
inline constexpr int PlotBottom = 250;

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
        std::clamp(std::nearbyint(screen_detail::TimesSixFifths(position)) + 5.0, double{PlotLeft},
                   double{PlotRight}));
}

// Pixel x to the trigger position it points at.
inline std::int32_t XToTrigPos(std::int32_t x) {
    const double clamped = std::clamp(x, PlotLeft, PlotRight - 1);
    return static_cast<std::int32_t>(std::nearbyint(screen_detail::TimesFiveSixths(clamped - 5.0)));
}

// Trigger level to the y of its marker right of the plot.
inline std::int32_t LevelToY(std::int32_t level) {
    const double clamped = std::clamp(level, 125, 325);
    return static_cast<std::int32_t>(
        std::clamp(std::nearbyint(screen_detail::TimesSixFifths(clamped - 125.0)) + PlotTop,
                   double{PlotTop}, double{PlotBottom - 1}));
}

// Channel or maths position to the y of its marker left of the plot.
inline std::int32_t PositionToY(std::int32_t position) {
    const double clamped = std::clamp(position, 125, 325);
    return static_cast<std::int32_t>(
        std::clamp(std::nearbyint(screen_detail::TimesSixFifths(clamped - 125.0)) + PlotTop,
                   double{PlotTop}, double{PlotBottom}));
}

// Pixel y to the level or position it points at; not clamped.
inline std::int32_t YToLevel(std::int32_t y) {
    const double fromTop = static_cast<double>(y) - PlotTop;
    return static_cast<std::int32_t>(std::nearbyint(screen_detail::TimesFiveSixths(fromTop))) + 125;
}

}  // namespace wavetrak
