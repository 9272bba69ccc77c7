#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/DisplayColors.h"
#include "scope/render/ScopeRaster.h"

namespace wavetrak {

// Whole-number enlargements of the scope screen; each screen pixel becomes a square block,
// so nothing is blurred.
inline constexpr int MinPictureScale = 1;
inline constexpr int MaxPictureScale = 8;

constexpr bool IsPictureScale(int scale) {
    return scale >= MinPictureScale && scale <= MaxPictureScale;
}

// An RGB picture of any size, rows top to bottom, each pixel red, green, blue. Its buffer
// always holds exactly width x height pixels.
class RgbImage {
  public:
    RgbImage(std::size_t width, std::size_t height);

    std::size_t Width() const { return width_; }
    std::size_t Height() const { return height_; }
    // Black for a point outside the picture.
    ColorRef Pixel(std::size_t x, std::size_t y) const;
    void SetPixel(std::size_t x, std::size_t y, ColorRef color);

    std::span<const std::uint8_t> Rgb() const { return pixels_; }
    std::span<const std::uint8_t> Row(std::size_t y) const;
    std::span<std::uint8_t> MutableRow(std::size_t y);

  private:
    std::size_t width_;
    std::size_t height_;
    std::vector<std::uint8_t> pixels_;
};

// The screen with every pixel a scale x scale block (nearest neighbour). A scale outside
// 1..8 counts as the nearest one inside.
RgbImage ScaledPicture(const ScopeRaster& raster, int scale);

}  // namespace wavetrak
