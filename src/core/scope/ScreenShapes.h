#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "scope/ScopeDisplayState.h"
#include "scope/ScopeRaster.h"
#include "scope/ScreenGeometry.h"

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
PixelBox LineBox(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

// The graticule of the grid style (0 BOARD, 1 CROSS, 2 FULL): the border with its ticks,
// the centre cross with its ticks, the dotted division lines.
std::vector<PixelBox> GridBoxes(std::uint8_t gridStyle);

// The margin strips the markers clear of stray trace pixels; they reach x 321 and y 259 on
// the window's screen.
inline constexpr int StripEnd = 322;
inline constexpr PixelBox TopStrip{0, 0, StripEnd, PlotTop};
inline constexpr PixelBox BottomStrip{PlotLeft, PlotBottom, StripEnd, 260};
inline constexpr PixelBox LeftStrip{0, 5, PlotLeft, 260};
inline constexpr PixelBox RightStrip{PlotRight, PlotTop, StripEnd - 1, PlotBottom};

// The cursors of the cursor type: their lines, and for a pair the 5 x 5 squares on the
// two points (outline in the cursor colour, inside in its complement).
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
