#include "scope/ScopeRenderer.h"
#include "scope/ScreenGeometry.h"

namespace wavetrak {
namespace {

void DrawTimeCursors(const CursorState& c, ColorRef color, ScopeRaster& raster) {
    for (std::int32_t x : {c.CursorX1, c.CursorX2}) {
        raster.MoveTo(x, PlotTop);
        raster.LineTo(x, PlotBottom, color);
    }
}

void DrawVoltageCursors(const CursorState& c, ColorRef color, ScopeRaster& raster) {
    for (std::int32_t y : {c.CursorY1, c.CursorY2}) {
        raster.MoveTo(PlotLeft, y);
        raster.LineTo(PlotRight, y, color);
    }
}

// A 5 by 5 square centred on the point, so the point stays visible where the lines cross.
void DrawPointBox(std::int64_t x, std::int64_t y, ColorRef color, ScopeRaster& raster) {
    raster.Rectangle(x - 2, y - 2, x + 3, y + 3, color, Complement(color));
}

}  // namespace

void DrawCursors(const CursorState& cursors, ColorRef cursorColor, ScopeRaster& raster) {
    switch (cursors.CursorType) {
        case 1:
            DrawTimeCursors(cursors, cursorColor, raster);
            break;
        case 2:
            DrawVoltageCursors(cursors, cursorColor, raster);
            break;
        case 3:
            DrawTimeCursors(cursors, cursorColor, raster);
            DrawVoltageCursors(cursors, cursorColor, raster);
            DrawPointBox(cursors.CursorX1, cursors.CursorY1, cursorColor, raster);
            DrawPointBox(cursors.CursorX2, cursors.CursorY2, cursorColor, raster);
            break;
        default:
            break;
    }
}

}  // namespace wavetrak
