/*
 * Holds the boxes of the three graticule styles as compile-time tables and hands out a view of the
 * one asked for.
 */
#include "scope/render/GridShapes.h"

#include <algorithm>
#include <array>

namespace wavetrak {
namespace grid_table_detail {

// The style is a template parameter so that the box list is a constant and its size can set the
// array's length.
template <int StyleIndex>
constexpr auto GridTable() {
    constexpr GridBoxList boxes = GraticuleBoxes(StyleIndex);
    // Strictly below the capacity, so the list cannot have dropped a box.
    static_assert(boxes.size() < MaxGridBoxes);
    std::array<PixelBox, boxes.size()> table{};
    std::copy(boxes.begin(), boxes.end(), table.begin());
    return table;
}

constexpr auto BoardGrid = GridTable<0>();
constexpr auto CrossGrid = GridTable<1>();
constexpr auto FullGrid = GridTable<2>();

}  // namespace grid_table_detail

// The span points into static tables, so it stays valid after the call.
std::span<const PixelBox> GridBoxes(std::uint8_t gridStyle) {
    switch (GridStyleIndex(gridStyle)) {
        case 1:
            return grid_table_detail::CrossGrid;
        case 2:
            return grid_table_detail::FullGrid;
        default:
            return grid_table_detail::BoardGrid;
    }
}

}  // namespace wavetrak
