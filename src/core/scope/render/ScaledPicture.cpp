/*
 * Turns the raster's 32-bit words into a tightly packed RGB byte picture, enlarged by a whole
 * factor. ScaledPicture sizes an RgbImage and writes it through MutableRow, while Pixel and
 * SetPixel convert single pixels between bytes and ColorRef.
 */
#include "scope/render/ScaledPicture.h"

#include <algorithm>
#include <array>

namespace wavetrak {

// Three bytes a pixel with no padding between rows; the zero fill makes a new picture black.
RgbImage::RgbImage(std::size_t width, std::size_t height)
    : width_(width), height_(height), pixels_(width * height * 3, 0) {}

ColorRef RgbImage::Pixel(std::size_t x, std::size_t y) const {
    if (x >= width_ || y >= height_) return BlackColor;
    const std::uint8_t* at = pixels_.data() + (y * width_ + x) * 3;
    // ColorRef keeps red in its low byte, so RedColor 0x0000FF is stored as 255, 0, 0.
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

// The span points into the picture's own buffer; a row outside the picture gives an empty one.
std::span<std::uint8_t> RgbImage::MutableRow(std::size_t y) {
    if (y >= height_) return {};
    return std::span<std::uint8_t>(pixels_).subspan(y * width_ * 3, width_ * 3);
}

// Row by row: the first copy of each screen row is built pixel by pixel, the others are
// copies of it.
RgbImage ScaledPicture(const ScopeRaster& raster, int scale) {
    const auto factor =
        static_cast<std::size_t>(std::clamp(scale, MinPictureScale, MaxPictureScale));
    constexpr auto width = static_cast<std::size_t>(ScopeRaster::Width);
    constexpr auto height = static_cast<std::size_t>(ScopeRaster::Height);
    RgbImage image(width * factor, height * factor);
    const std::span<const std::uint32_t> screen = raster.Pixels();
    for (std::size_t y = 0; y < height; ++y) {
        const std::span<std::uint8_t> first = image.MutableRow(y * factor);
        auto out = first.begin();
        for (const std::uint32_t word : screen.subspan(y * width, width)) {
            // The casts keep the low eight bits, which drops the 0xFF on top of the word.
            const std::array<std::uint8_t, 3> pixel{static_cast<std::uint8_t>(word >> 16),
                                                    static_cast<std::uint8_t>(word >> 8),
                                                    static_cast<std::uint8_t>(word)};
            // At factor 2 a row takes 324 x 2 x 3 = 1944 bytes, exactly the length of first.
            for (std::size_t copy = 0; copy < factor; ++copy)
                out = std::copy(pixel.begin(), pixel.end(), out);
        }
        // Starts at 1 because copy 0 is first itself; at factor 1 nothing is left to copy.
        for (std::size_t copy = 1; copy < factor; ++copy)
            std::copy(first.begin(), first.end(), image.MutableRow(y * factor + copy).begin());
    }
    return image;
}

}  // namespace wavetrak
