/*
 * Paints the cursor shapes box by box as they are visited, with the square's inside in the
 * complement of the cursor colour.
 */
#include "scope/render/ScopeRenderer.h"
#include "scope/render/ScreenShapes.h"

namespace wavetrak {

void DrawCursors(const CursorState& cursors, ColorRef cursorColor, ScopeRaster& raster) {
    VisitCursorShapes(cursors, [&](CursorPart part, const PixelBox& box) {
        FillBox(raster, box,
                part == CursorPart::SquareInside ? Complement(cursorColor) : cursorColor);
    });
}

}  // namespace wavetrak
