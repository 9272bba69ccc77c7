/*
 * Paints the graticule from row masks built at compile time for three styles. PictureOf sets one
 * bit for each pixel covered by a box and notes for each row the first row identical to it.
 * DrawGrid then paints each distinct row once and copies it to its repeats.
 */
#include <array>
#include <cstdint>

#include "scope/render/GridShapes.h"
#include "scope/render/ScopeRenderer.h"

namespace wavetrak {
namespace grid_drawing_detail {

// The graticule as rows of pixels. Most rows repeat an earlier one, which the drawing
// copies instead of painting it again.
struct GridPicture {
    std::array<ScopeRaster::RowMask, ScopeRaster::Height> rows{};
    // For each row, the index of the first row with the same mask: its own index if none above
    // matches, never a larger one.
    std::array<std::int16_t, ScopeRaster::Height> firstLike{};
};

// Right and bottom are exclusive, so they may equal the width and height; an empty box is refused.
constexpr bool InsidePicture(const PixelBox& box) {
    return 0 <= box.left && box.left < box.right && box.right <= ScopeRaster::Width &&
           0 <= box.top && box.top < box.bottom && box.bottom <= ScopeRaster::Height;
}

constexpr bool AllInsidePicture(const GridBoxList& boxes) {
    for (const PixelBox& box : boxes) {
        if (!InsidePicture(box)) return false;
    }
    return true;
}

constexpr GridPicture PictureOf(int styleIndex) {
    GridPicture picture;
    for (const PixelBox& box : GraticuleBoxes(styleIndex)) {
        for (auto y = box.top; y < box.bottom; ++y) {
            ScopeRaster::RowMask& row = picture.rows[static_cast<std::size_t>(y)];
            for (auto x = box.left; x < box.right; ++x) {
                // Each word holds 64 pixels, lowest bit leftmost: x = 70 sets bit 6 of word 1.
                row[static_cast<std::size_t>(x / 64)] |= std::uint64_t{1} << (x % 64);
            }
        }
    }
    for (int y = 0; y < ScopeRaster::Height; ++y) {
        // The search needs no bound, since it stops at row y itself at the latest.
        int like = 0;
        while (picture.rows[like] != picture.rows[y]) ++like;
        picture.firstLike[y] = static_cast<std::int16_t>(like);
    }
    return picture;
}

// The row masks are written without clipping, so every box must lie in the picture.
static_assert(AllInsidePicture(GraticuleBoxes(0)) && AllInsidePicture(GraticuleBoxes(1)) &&
              AllInsidePicture(GraticuleBoxes(2)));

constexpr std::array<GridPicture, GridStyleCount> GridPictures{PictureOf(0), PictureOf(1),
                                                               PictureOf(2)};

}  // namespace grid_drawing_detail

void DrawGrid(std::uint8_t gridStyle, ColorRef gridColor, ScopeRaster& raster) {
    const grid_drawing_detail::GridPicture& picture =
        grid_drawing_detail::GridPictures[GridStyleIndex(gridStyle)];
    // The rows must go from top to bottom: a copy reads from the raster, and its source row has
    // been painted earlier in this same loop.
    for (int y = 0; y < ScopeRaster::Height; ++y) {
        const int like = picture.firstLike[y];
        if (like == y) {
            raster.PaintRow(y, picture.rows[y], gridColor);
        } else {
            raster.CopyRow(like, y);
        }
    }
}

}  // namespace wavetrak
