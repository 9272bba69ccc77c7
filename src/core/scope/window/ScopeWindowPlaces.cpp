/*
 * Computes window positions from sizes alone, either on a grid whose spacing Step works out for
 * each axis or along a diagonal that wraps around.
 */
#include "scope/window/ScopeWindowPlaces.h"

#include <algorithm>
#include <cmath>

namespace wavetrak {
namespace {

// Distance between neighbouring windows along one side: a cell of the grid, or less when
// the last window would reach past the area.
int Step(int area, int window, std::size_t cells) {
    // A single cell has no neighbour, and count - 1 would divide by zero below.
    if (cells < 2) return 0;
    const int count = static_cast<int>(cells);
    const int room = std::max(area - window, 0);
    // Area 1000, window 400, 3 cells: min(333, 600 / 2) = 300, so the last window ends exactly at
    // 1000.
    return std::min(area / count, room / (count - 1));
}

}  // namespace

std::vector<PlacePoint> TilePlaces(std::size_t count, PlaceSize area, PlaceSize window) {
    if (count == 0) return {};
    const auto fitting = [](int room, int size) {
        return size > 0 ? static_cast<std::size_t>(std::max(room / size, 1)) : std::size_t{1};
    };
    const std::size_t fitColumns = fitting(area.width, window.width);
    const std::size_t fitRows = fitting(area.height, window.height);
    std::size_t columns = std::min(count, fitColumns);
    if (count > fitColumns * fitRows) {
        // Five windows where 2 by 2 fit: the rounded-up root gives 3 columns, then 2 rows.
        columns = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(count))));
    }
    const std::size_t rows = (count + columns - 1) / columns;
    const int dx = Step(area.width, window.width, columns);
    const int dy = Step(area.height, window.height, rows);
    std::vector<PlacePoint> places;
    places.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        places.push_back({static_cast<int>(i % columns) * dx, static_cast<int>(i / columns) * dy});
    }
    return places;
}

PlacePoint CascadePlace(std::size_t index, PlaceSize area, PlaceSize window, int step) {
    if (step <= 0) return {};
    const int room = std::min(area.width - window.width, area.height - window.height);
    // Room 100 and step 30 give 4 places, offsets 0 to 90; index 4 is back at 0.
    const auto places = static_cast<std::size_t>(std::max(room, 0) / step + 1);
    const int offset = static_cast<int>(index % places) * step;
    return {offset, offset};
}

}  // namespace wavetrak
