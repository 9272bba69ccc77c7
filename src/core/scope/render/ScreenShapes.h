#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "scope/frame/ScopeDisplayState.h"
#include "scope/render/ScopeRaster.h"
#include "scope/render/ScreenGeometry.h"

namespace wavetrak {

// The fixed shapes of the scope screen as whole pixels, shared by the raster and the
// vector picture so both show the same ones.

// Pixels left <= x < right, top <= y < bottom.
struct PixelBox {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
    bool operator==(const PixelBox&) const = default;
};

inline void FillBox(ScopeRaster& raster, const PixelBox& box, ColorRef color) {
    raster.FillRect(box.left, box.top, box.right, box.bottom, color);
}

// The pixels of a horizontal or vertical line: its first point up to, not including, its
// end. Nothing for a line that is neither.
constexpr PixelBox LineBox(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    if (y0 == y1 && x1 > x0) return {x0, y0, x1, y0 + 1};
    if (y0 == y1 && x1 < x0) return {x1 + 1, y0, x0 + 1, y0 + 1};
    if (x0 == x1 && y1 > y0) return {x0, y0, x0 + 1, y1};
    if (x0 == x1 && y1 < y0) return {x0, y1 + 1, x0 + 1, y0 + 1};
    return {};
}

// The margin strips the markers clear of stray trace pixels; they reach x 321 and y 259 on
// the window's screen.
inline constexpr int StripEnd = 322;
inline constexpr PixelBox TopStrip{0, 0, StripEnd, PlotTop};
inline constexpr PixelBox BottomStrip{PlotLeft, PlotBottom, StripEnd, 260};
inline constexpr PixelBox LeftStrip{0, 5, PlotLeft, 260};
inline constexpr PixelBox RightStrip{PlotRight, PlotTop, StripEnd - 1, PlotBottom};

// The cursors of the cursor type: their lines, and for a pair the 5 x 5 squares on the
// two points (outline in the cursor colour, inside in its complement).
enum class CursorPart { Line, Square, SquareInside };

// Calls visit(part, box) for each, in drawing order: the lines, the squares, then the
// squares' insides. The positions are not clipped.
template <typename Visit>
void VisitCursorShapes(const CursorState& c, Visit&& visit) {
    const bool time = c.CursorType == 1 || c.CursorType == 3;
    const bool voltage = c.CursorType == 2 || c.CursorType == 3;
    if (time) {
        for (std::int64_t x : {c.CursorX1, c.CursorX2})
            visit(CursorPart::Line, LineBox(x, PlotTop, x, PlotBottom));
    }
    if (voltage) {
        for (std::int64_t y : {c.CursorY1, c.CursorY2})
            visit(CursorPart::Line, LineBox(PlotLeft, y, PlotRight, y));
    }
    if (c.CursorType != 3) return;
    // Centred on the point, so it stays visible where the lines cross.
    const std::array<RasterPoint, 2> points{RasterPoint{c.CursorX1, c.CursorY1},
                                            RasterPoint{c.CursorX2, c.CursorY2}};
    for (const RasterPoint& p : points)
        visit(CursorPart::Square, {p.x - 2, p.y - 2, p.x + 3, p.y + 3});
    for (const RasterPoint& p : points) {
        visit(CursorPart::SquareInside, {p.x - 1, p.y - 1, p.x + 2, p.y + 2});
    }
}

// The same shapes, kept by part.
struct CursorShapes {
    std::vector<PixelBox> lines;
    std::vector<PixelBox> squares;
    std::vector<PixelBox> squareInsides;
};
CursorShapes CursorShapesOf(const CursorState& cursors);

// The red marker above the plot and the yellow one right of it, pointing at the plot.
std::array<RasterPoint, 3> TriggerPosTriangle(std::int32_t position);
std::array<RasterPoint, 3> TriggerLevelTriangle(std::int32_t level);

}  // namespace wavetrak
