/*
 * Collects the points of a trace and draws them as one line or as dots; the joined flag is read
 * both when adding and when drawing, so it must not change between.
 */
#include "scope/TracePath.h"

namespace wavetrak {

TracePath NewTracePath(bool joined, RasterPoint start) {
    TracePath path;
    path.joined = joined;
    path.start = start;
    return path;
}

void AddTracePoint(TracePath& path, std::int64_t x, std::int64_t y) {
    path.points.push_back({path.joined ? x : x - 1, y});
}

void DrawTracePath(const TracePath& path, ColorRef pen, ScopeRaster& raster) {
    if (!path.joined) {
        for (const RasterPoint& p : path.points) raster.SetPixel(p.x, p.y, pen);
        return;
    }
    // LineTo continues from the pen, so it is placed first.
    raster.MoveTo(path.start.x, path.start.y);
    for (const RasterPoint& p : path.points) raster.LineTo(p.x, p.y, pen);
}

}  // namespace wavetrak
