#pragma once

#include <cstdint>
#include <vector>

#include "scope/ScopeRaster.h"

namespace wavetrak {

// One trace as the pen draws it, so the raster and a vector picture draw the same points.
struct TracePath {
    // Joined: one line from start through every point, the last point itself left out as
    // every line leaves out its end. Otherwise each point is a single pixel.
    bool joined = false;
    RasterPoint start;
    std::vector<RasterPoint> points;
};

// A new path; joined paths begin where the pen is first put.
TracePath NewTracePath(bool joined, RasterPoint start);

// Adds one trace point at x: a corner of the line, or as a dot the pixel one left of x.
void AddTracePoint(TracePath& path, std::int64_t x, std::int64_t y);

void DrawTracePath(const TracePath& path, ColorRef pen, ScopeRaster& raster);

}  // namespace wavetrak
