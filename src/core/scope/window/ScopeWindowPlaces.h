#pragma once

#include <cstddef>
#include <vector>

namespace wavetrak {

// Where the fixed-size scope windows go in the main window's area. The windows cannot
// shrink, so an arrangement only moves them; every place keeps a window wholly inside the
// area when it fits there, and at the area's top left corner when it does not.
struct PlaceSize {
    int width = 0;
    int height = 0;
};

struct PlacePoint {
    int x = 0;
    int y = 0;

    bool operator==(const PlacePoint&) const = default;
};

// Tile: a grid filled row by row from the top left corner; cells side by side while the
// windows fit, else spread evenly over the area so each window shows a part.
std::vector<PlacePoint> TilePlaces(std::size_t count, PlaceSize area, PlaceSize window);

// Cascade: the index-th place down and to the right by step, starting again at the top
// left corner before a window would reach past the area.
PlacePoint CascadePlace(std::size_t index, PlaceSize area, PlaceSize window, int step);

}  // namespace wavetrak
