/*
 * Turns a screen raster into SVG by cutting each row into runs of equal pixels, collecting the
 * runs by colour and writing one path element a colour. The runs tile the raster without overlap,
 * so the order of the paths cannot change the picture. Scale alters only the outer width and
 * height; the boxes stay in raster pixels.
 */
#include "scope/encode/RasterSvg.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "scope/encode/ScopeSvg.h"
#include "scope/render/ScaledPicture.h"

namespace wavetrak {

std::string RasterSvg(const ScopeRaster& raster, int scale) {
    const int factor = std::clamp(scale, MinPictureScale, MaxPictureScale);
    // Ordered by colour, so the same picture always gives the same bytes.
    std::map<ColorRef, std::vector<PixelBox>> runs;
    for (int y = 0; y < ScopeRaster::Height; ++y) {
        int x = 0;
        while (x < ScopeRaster::Width) {
            const ColorRef color = raster.Pixel(x, y);
            int end = x + 1;
            while (end < ScopeRaster::Width && raster.Pixel(end, y) == color) ++end;
            // Right and bottom are exclusive: pixels 3 to 5 of row 7 become {3, 7, 6, 8}.
            runs[color].push_back({x, y, end, y + 1});
            x = end;
        }
    }
    char head[256];
    std::snprintf(head, sizeof head,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "
                  "xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                  "viewBox=\"0 0 %d %d\" shape-rendering=\"crispEdges\">\n",
                  ScopeRaster::Width * factor, ScopeRaster::Height * factor, ScopeRaster::Width,
                  ScopeRaster::Height);
    std::string svg = head;
    for (const auto& [color, boxes] : runs) svg += SvgBoxesElement("", boxes, color);
    return svg + "</svg>\n";
}

}  // namespace wavetrak
