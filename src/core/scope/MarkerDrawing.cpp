/*
 * Draws the markers in the margins around the plot. Each public function first blanks its strips,
 * which removes the marker's old picture, then paints at the new position, so the traces need no
 * redraw. Strips can meet at corners, where the later call wins.
 */
#include "scope/MarkerFont.h"
#include "scope/ScopeRenderer.h"
#include "scope/ScreenGeometry.h"

namespace wavetrak {
namespace {

// Margin strips the markers live in; traces that strayed there are wiped with them.
constexpr int StripEnd = 322;  // strips reach x 321 and y 259 on the window's screen

void DrawMark(ScopeRaster& raster, char label, std::int32_t position, ColorRef color) {
    DrawMarkerText(raster, 4, PositionToY(position) - 5, label, Complement(color), color);
}

}  // namespace

void DrawTriggerPosMark(std::int32_t position, ScopeRaster& raster) {
    raster.FillRect(0, 0, StripEnd, PlotTop, BlackColor);
    raster.FillRect(PlotLeft, PlotBottom, StripEnd, 260, BlackColor);
    const std::int64_t x = TrigPosToX(position);
    // Points down at the plot: for x 100 the tip is (100, 8) and the base runs from 97 to 103 in
    // row 3.
    raster.Triangle({x, 8}, {x - 3, 3}, {x + 3, 3}, RedColor, RedColor);
}

void DrawTriggerLevelMark(std::int32_t level, ScopeRaster& raster) {
    raster.FillRect(PlotRight, PlotTop, StripEnd - 1, PlotBottom, BlackColor);
    const std::int64_t y = LevelToY(level);
    // The tip touches the plot's right edge at the level's row, with the base 5 pixels further
    // right.
    raster.Triangle({PlotRight, y}, {PlotRight + 5, y - 3}, {PlotRight + 5, y + 3}, YellowColor,
                    YellowColor);
}

void DrawChannelMarks(const TScopeFrame& frame, const ScopeDisplayState& state,
                      const DisplayColors& colors, ScopeRaster& raster) {
    // The markers share this strip, so moving one means repainting all that are shown.
    raster.FillRect(0, 5, PlotLeft, 260, BlackColor);
    if (frame.Ch1Off == 0) DrawMark(raster, '1', state.Ch1Position, colors.Ch1);
    if (frame.Ch2Off == 0) DrawMark(raster, '2', state.Ch2Position, colors.Ch2);
    if (frame.MathMode != 0 && frame.MathShown == 1) {
        DrawMark(raster, 'M', state.MathPosition, colors.Merge);
    }
}

}  // namespace wavetrak
