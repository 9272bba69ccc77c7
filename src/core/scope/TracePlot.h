#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "scope/ScopeRaster.h"

namespace wavetrak {

// A real coordinate rounded (halves to even) to a pixel coordinate. Values are pulled in
// to a range far outside the picture first, so any input converts safely.
inline std::int64_t RoundToPixel(double value) {
    constexpr double limit = 1e12;
    return static_cast<std::int64_t>(std::nearbyint(std::clamp(value, -limit, limit)));
}

// One point of a trace: as a dot one pixel left of x, or as the next corner of the line.
inline void PlotTracePoint(ScopeRaster& raster, bool dots, std::int64_t x, std::int64_t y,
                           ColorRef pen) {
    if (dots) raster.MoveTo(x - 1, y);
    raster.LineTo(x, y, pen);
}

}  // namespace wavetrak
