/*
 * Enlarges the scope raster by a whole factor into an image of packed three-byte pixels, copying
 * without smoothing. ScaledPicture sizes the image from the clamped factor and fills it through
 * SetPixel. Row returns a view into the image's own storage, so the view must not outlive the
 * image.
 */
#include "scope/ScaledPicture.h"

#include <algorithm>

namespace wavetrak {

RgbImage::RgbImage(std::size_t width, std::size_t height)
    : width_(width), height_(height), pixels_(width * height * 3, 0) {}

ColorRef RgbImage::Pixel(std::size_t x, std::size_t y) const {
    if (x >= width_ || y >= height_) return BlackColor;
    const std::uint8_t* at = pixels_.data() + (y * width_ + x) * 3;
    // Red is the low byte of the colour: stored bytes 255, 128, 0 give 0x0080FF.
    return ColorRef{at[0]} | ColorRef{at[1]} << 8 | ColorRef{at[2]} << 16;
}

void RgbImage::SetPixel(std::size_t x, std::size_t y, ColorRef color) {
    if (x >= width_ || y >= height_) return;
    std::uint8_t* at = pixels_.data() + (y * width_ + x) * 3;
    at[0] = static_cast<std::uint8_t>(color & 0xFF);
    at[1] = static_cast<std::uint8_t>((color >> 8) & 0xFF);
    at[2] = static_cast<std::uint8_t>((color >> 16) & 0xFF);
}

std::span<const std::uint8_t> RgbImage::Row(std::size_t y) const {
    if (y >= height_) return {};
    return std::span<const std::uint8_t>(pixels_).subspan(y * width_ * 3, width_ * 3);
}

RgbImage ScaledPicture(const ScopeRaster& raster, int scale) {
    const auto factor =
        static_cast<std::size_t>(std::clamp(scale, MinPictureScale, MaxPictureScale));
    constexpr auto width = static_cast<std::size_t>(ScopeRaster::Width);
    constexpr auto height = static_cast<std::size_t>(ScopeRaster::Height);
    RgbImage image(width * factor, height * factor);
    for (std::size_t y = 0; y < image.Height(); ++y) {
        for (std::size_t x = 0; x < image.Width(); ++x) {
            // Whole-number division repeats the pixels: at factor 3, x 0 to 2 read column 0 and x
            // 3 reads column 1.
            image.SetPixel(x, y,
                           raster.Pixel(static_cast<std::int64_t>(x / factor),
                                        static_cast<std::int64_t>(y / factor)));
        }
    }
    return image;
}

}  // namespace wavetrak
