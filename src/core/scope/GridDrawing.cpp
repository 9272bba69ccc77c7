/*
 * Blanks the whole raster, then fills the boxes of the chosen grid style; anything drawn earlier
 * is lost.
 */
#include "scope/ScopeRenderer.h"
#include "scope/ScreenShapes.h"

namespace wavetrak {

void DrawGrid(std::uint8_t gridStyle, ColorRef gridColor, ScopeRaster& raster) {
    raster.FillRect(0, 0, ScopeRaster::Width, ScopeRaster::Height, BlackColor);
    for (const PixelBox& box : GridBoxes(gridStyle)) FillBox(raster, box, gridColor);
}

}  // namespace wavetrak
