/*
 * Sorts the cursor boxes by part and turns a trigger position or level into the three corners of
 * its marker.
 */
#include "scope/render/ScreenShapes.h"

namespace wavetrak {
// Drawing lines, squares and insides in that order gives the same picture as the visit.
CursorShapes CursorShapesOf(const CursorState& cursors) {
    CursorShapes shapes;
    VisitCursorShapes(cursors, [&](CursorPart part, const PixelBox& box) {
        switch (part) {
            case CursorPart::Line:
                shapes.lines.push_back(box);
                break;
            case CursorPart::Square:
                shapes.squares.push_back(box);
                break;
            case CursorPart::SquareInside:
                shapes.squareInsides.push_back(box);
                break;
        }
    });
    return shapes;
}

std::array<RasterPoint, 3> TriggerPosTriangle(std::int32_t position) {
    // Position 125 gives x 155, so the corners are (155, 8), (152, 3) and (158, 3).
    const std::int64_t x = TrigPosToX(position);
    return {RasterPoint{x, 8}, RasterPoint{x - 3, 3}, RasterPoint{x + 3, 3}};
}

std::array<RasterPoint, 3> TriggerLevelTriangle(std::int32_t level) {
    const std::int64_t y = LevelToY(level);
    return {RasterPoint{PlotRight, y}, RasterPoint{PlotRight + 5, y - 3},
            RasterPoint{PlotRight + 5, y + 3}};
}

}  // namespace wavetrak
