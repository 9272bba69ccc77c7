#pragma once

#include <cstdint>

#include "base/ScopeFrame.h"
#include "scope/render/InlineList.h"
#include "scope/render/ScopeRaster.h"

namespace wavetrak {

// One trace as the pen draws it, so the raster and a vector picture draw the same points.
// No trace has more points than a frame has samples, so they are held in place.
struct TracePath {
    // Joined: one line from start through every point, the last point itself left out as
    // every line leaves out its end. Otherwise each point is a single pixel.
    bool joined = false;
    RasterPoint start;
    InlineList<RasterPoint, TracePoints> points;
};

// A new path; joined paths begin where the pen is first put.
inline TracePath NewTracePath(bool joined, RasterPoint start) {
    TracePath path;
    path.joined = joined;
    path.start = start;
    return path;
}

// Adds one trace point at x: a corner of the line, or as a dot the pixel one left of x.
inline void AddTracePoint(TracePath& path, std::int64_t x, std::int64_t y) {
    path.points.push_back({path.joined ? x : x - 1, y});
}

void DrawTracePath(const TracePath& path, ColorRef pen, ScopeRaster& raster);

}  // namespace wavetrak
