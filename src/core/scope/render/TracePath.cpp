/*
 * Draws a path with one pen, as a polyline from its start or as separate single pixels.
 */
#include "scope/render/TracePath.h"

namespace wavetrak {

void DrawTracePath(const TracePath& path, ColorRef pen, ScopeRaster& raster) {
    if (!path.joined) {
        for (const RasterPoint& p : path.points) raster.SetPixel(p.x, p.y, pen);
        return;
    }
    raster.Polyline(path.start, path.points, pen);
}

}  // namespace wavetrak
