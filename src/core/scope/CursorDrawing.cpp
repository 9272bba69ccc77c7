/*
 * Paints the boxes that CursorShapesOf derives from the cursor state.
 */
#include "scope/ScopeRenderer.h"
#include "scope/ScreenShapes.h"

namespace wavetrak {

void DrawCursors(const CursorState& cursors, ColorRef cursorColor, ScopeRaster& raster) {
    const CursorShapes shapes = CursorShapesOf(cursors);
    for (const PixelBox& line : shapes.lines) FillBox(raster, line, cursorColor);
    for (const PixelBox& square : shapes.squares) FillBox(raster, square, cursorColor);
    // The insides come last: painted before the squares, they would be covered by them.
    for (const PixelBox& inside : shapes.squareInsides) {
        FillBox(raster, inside, Complement(cursorColor));
    }
}

}  // namespace wavetrak
