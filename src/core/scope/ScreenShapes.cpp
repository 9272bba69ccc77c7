/*
 * Turns the graticule, cursors and trigger markers into pixel boxes and triangle corners, leaving
 * the drawing to the caller. Straight lines go through LineBox, which leaves out the end point, so
 * the ends passed to it often lie one past the last pixel wanted. Boxes may overlap, so a caller
 * should fill them with solid colour.
 */
#include "scope/ScreenShapes.h"

namespace wavetrak {
namespace {

constexpr int Left = PlotLeft;
constexpr int Right = PlotRight - 1;
constexpr int Top = PlotTop;
constexpr int Bottom = PlotBottom - 1;
constexpr int CentreX = 162;
constexpr int CentreY = 130;
constexpr int Division = 30;
constexpr int Minor = 6;

void AddBorderWithTicks(std::vector<PixelBox>& boxes) {
    // The four sides run round in a circle: each leaves out its end corner, which the next side
    // starts with, so every corner is covered once.
    boxes.push_back(LineBox(Left, Top, Right, Top));
    boxes.push_back(LineBox(Right, Top, Right, Bottom));
    boxes.push_back(LineBox(Right, Bottom, Left, Bottom));
    boxes.push_back(LineBox(Left, Bottom, Left, Top));
    for (int x = Left; x <= 306; x += Minor) {
        // Ticks are four pixels long, counting the one on the border.
        boxes.push_back(LineBox(x, Top, x, Top + 4));
        boxes.push_back(LineBox(x, Bottom, x, Bottom - 4));
    }
    for (int y = Top; y <= 244; y += Minor) {
        boxes.push_back(LineBox(Left, y, Left + 4, y));
        boxes.push_back(LineBox(Right, y, Right - 4, y));
    }
}

// Division ticks across the centre lines are longer than the minor ones.
void AddCentreCross(std::vector<PixelBox>& boxes) {
    boxes.push_back(LineBox(Left, CentreY, Right + 1, CentreY));
    boxes.push_back(LineBox(CentreX, Top, CentreX, Bottom + 1));
    for (int k = 0; k <= 294; k += Minor) {
        const bool major = k % Division == 0;
        // The end is left out: a major tick covers y 126 to 134, nine pixels, and a minor one 127
        // to 133, seven, both centred on 130.
        boxes.push_back(LineBox(Left + k, major ? 126 : 127, Left + k, major ? 135 : 134));
    }
    for (int k = 0; k <= 234; k += Minor) {
        const bool major = k % Division == 0;
        boxes.push_back(LineBox(major ? 158 : 159, Top + k, major ? 167 : 166, Top + k));
    }
}

void AddDivisionDots(std::vector<PixelBox>& boxes) {
    for (int x = Left; x < Right; x += Division) {
        for (int y = Top; y <= 244; y += Minor) boxes.push_back({x, y, x + 1, y + 1});
    }
    for (int y = Top; y < Bottom; y += Division) {
        for (int x = Left; x <= 306; x += Minor) boxes.push_back({x, y, x + 1, y + 1});
    }
}

}  // namespace

PixelBox LineBox(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    if (y0 == y1 && x1 > x0) return {x0, y0, x1, y0 + 1};
    // A line drawn backwards still keeps its first point and drops its end: from x 5 to x 2 it
    // covers 3, 4 and 5, hence the + 1 on both sides.
    if (y0 == y1 && x1 < x0) return {x1 + 1, y0, x0 + 1, y0 + 1};
    if (x0 == x1 && y1 > y0) return {x0, y0, x0 + 1, y1};
    if (x0 == x1 && y1 < y0) return {x0, y1 + 1, x0 + 1, y0 + 1};
    // Two equal points also end here, giving an empty box.
    return {};
}

std::vector<PixelBox> GridBoxes(std::uint8_t gridStyle) {
    std::vector<PixelBox> boxes;
    AddBorderWithTicks(boxes);
    if (gridStyle == 1 || gridStyle == 2) AddCentreCross(boxes);
    if (gridStyle == 2) AddDivisionDots(boxes);
    return boxes;
}

CursorShapes CursorShapesOf(const CursorState& c) {
    CursorShapes shapes;
    const bool time = c.CursorType == 1 || c.CursorType == 3;
    const bool voltage = c.CursorType == 2 || c.CursorType == 3;
    if (time) {
        for (std::int64_t x : {c.CursorX1, c.CursorX2})
            shapes.lines.push_back(LineBox(x, PlotTop, x, PlotBottom));
    }
    if (voltage) {
        for (std::int64_t y : {c.CursorY1, c.CursorY2})
            shapes.lines.push_back(LineBox(PlotLeft, y, PlotRight, y));
    }
    if (c.CursorType == 3) {
        // Centred on the point, so it stays visible where the lines cross.
        for (const auto& [x, y] : {std::pair<std::int64_t, std::int64_t>{c.CursorX1, c.CursorY1},
                                   {c.CursorX2, c.CursorY2}}) {
            // For x 100 the square covers 98 to 102 and its inside 99 to 101, so the insides must
            // be drawn after the squares.
            shapes.squares.push_back({x - 2, y - 2, x + 3, y + 3});
            shapes.squareInsides.push_back({x - 1, y - 1, x + 2, y + 2});
        }
    }
    return shapes;
}

std::array<RasterPoint, 3> TriggerPosTriangle(std::int32_t position) {
    const std::int64_t x = TrigPosToX(position);
    return {RasterPoint{x, 8}, RasterPoint{x - 3, 3}, RasterPoint{x + 3, 3}};
}

std::array<RasterPoint, 3> TriggerLevelTriangle(std::int32_t level) {
    // Level 225 gives (225 - 125) * 6 / 5 + 10 = 130, the centre line.
    const std::int64_t y = LevelToY(level);
    return {RasterPoint{PlotRight, y}, RasterPoint{PlotRight + 5, y - 3},
            RasterPoint{PlotRight + 5, y + 3}};
}

}  // namespace wavetrak
