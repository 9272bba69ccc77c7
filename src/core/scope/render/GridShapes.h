#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "scope/render/InlineList.h"
#include "scope/render/ScreenGeometry.h"
#include "scope/render/ScreenShapes.h"

namespace wavetrak {

// The graticule of each grid style as whole pixels. The shapes are fixed, so they are
// worked out at compile time: drawing them needs neither allocation nor clipping.

// Grid styles 0 BOARD, 1 CROSS and 2 FULL; any other value is drawn as BOARD.
inline constexpr int GridStyleCount = 3;
constexpr int GridStyleIndex(std::uint8_t gridStyle) {
    return gridStyle == 1 || gridStyle == 2 ? gridStyle : 0;
}

// Room for the boxes of the full grid, which has the most.
inline constexpr std::size_t MaxGridBoxes = 1100;
using GridBoxList = InlineList<PixelBox, MaxGridBoxes>;

namespace grid_shapes_detail {

inline constexpr int Left = PlotLeft;
inline constexpr int Right = PlotRight - 1;
inline constexpr int Top = PlotTop;
inline constexpr int Bottom = PlotBottom - 1;
inline constexpr int CentreX = 162;
inline constexpr int CentreY = 130;
inline constexpr int Division = 30;
inline constexpr int Minor = 6;

constexpr void AddBorderWithTicks(GridBoxList& boxes) {
    boxes.push_back(LineBox(Left, Top, Right, Top));
    boxes.push_back(LineBox(Right, Top, Right, Bottom));
    boxes.push_back(LineBox(Right, Bottom, Left, Bottom));
    boxes.push_back(LineBox(Left, Bottom, Left, Top));
    for (int x = Left; x <= 306; x += Minor) {
        boxes.push_back(LineBox(x, Top, x, Top + 4));
        boxes.push_back(LineBox(x, Bottom, x, Bottom - 4));
    }
    for (int y = Top; y <= 244; y += Minor) {
        boxes.push_back(LineBox(Left, y, Left + 4, y));
        boxes.push_back(LineBox(Right, y, Right - 4, y));
    }
}

// Division ticks across the centre lines are longer than the minor ones.
constexpr void AddCentreCross(GridBoxList& boxes) {
    boxes.push_back(LineBox(Left, CentreY, Right + 1, CentreY));
    boxes.push_back(LineBox(CentreX, Top, CentreX, Bottom + 1));
    for (int k = 0; k <= 294; k += Minor) {
        const bool major = k % Division == 0;
        boxes.push_back(LineBox(Left + k, major ? 126 : 127, Left + k, major ? 135 : 134));
    }
    for (int k = 0; k <= 234; k += Minor) {
        const bool major = k % Division == 0;
        boxes.push_back(LineBox(major ? 158 : 159, Top + k, major ? 167 : 166, Top + k));
    }
}

constexpr void AddDivisionDots(GridBoxList& boxes) {
    for (int x = Left; x < Right; x += Division) {
        for (int y = Top; y <= 244; y += Minor) boxes.push_back({x, y, x + 1, y + 1});
    }
    for (int y = Top; y < Bottom; y += Division) {
        for (int x = Left; x <= 306; x += Minor) boxes.push_back({x, y, x + 1, y + 1});
    }
}

}  // namespace grid_shapes_detail

// The border with its ticks, then for CROSS and FULL the centre cross with its ticks,
// then for FULL the dotted division lines. styleIndex is a GridStyleIndex.
constexpr GridBoxList GraticuleBoxes(int styleIndex) {
    GridBoxList boxes;
    grid_shapes_detail::AddBorderWithTicks(boxes);
    if (styleIndex == 1 || styleIndex == 2) grid_shapes_detail::AddCentreCross(boxes);
    if (styleIndex == 2) grid_shapes_detail::AddDivisionDots(boxes);
    return boxes;
}

// The graticule of the grid style, as GraticuleBoxes gives it.
std::span<const PixelBox> GridBoxes(std::uint8_t gridStyle);

}  // namespace wavetrak
