#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/DisplayColors.h"

namespace wavetrak {

// White minus the colour, channel by channel.
constexpr ColorRef Complement(ColorRef color) {
    return 0xFFFFFFu - (color & 0xFFFFFFu);
}

inline constexpr ColorRef BlackColor = 0x000000;
inline constexpr ColorRef RedColor = 0x0000FF;
inline constexpr ColorRef YellowColor = 0x00FFFF;

// A 2-D point of the raster; wide enough for trace coordinates far off the picture.
struct RasterPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// The scope screen picture: 324 by 254 pixels, drawn with the few primitives the screen
// needs. Every primitive clips to the picture, so callers may pass any coordinates.
//
// A pixel is one word 0xFFRRGGBB, the layout of a 32-bit screen, so a window shows the
// picture where it lies without converting it.
class ScopeRaster {
  public:
    static constexpr int Width = 324;
    static constexpr int Height = 254;
    static constexpr int RowWords = (Width + 63) / 64;

    // The pixels of one row as bits: pixel x is bit x % 64 of word x / 64. Bits past the
    // width are ignored.
    using RowMask = std::array<std::uint64_t, RowWords>;

    ScopeRaster();
    ScopeRaster(const ScopeRaster&) = default;
    // Copies into the pixels already held, so they never move: a window shows them where
    // they lie. (Moving one copies as well.)
    ScopeRaster& operator=(const ScopeRaster& other);

    // The pixel word of a colour, and back.
    static constexpr std::uint32_t WordOf(ColorRef color) {
        return 0xFF000000u | (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
    }
    static constexpr ColorRef ColorOf(std::uint32_t word) {
        return (word >> 16 & 0xFFu) | (word & 0xFF00u) | (word & 0xFFu) << 16;
    }

    // Black for a point outside the picture.
    ColorRef Pixel(std::int64_t x, std::int64_t y) const {
        if (!Inside(x, y)) return BlackColor;
        return ColorOf(pixels_[Offset(x, y)]);
    }
    // Inline: every line and trace comes through here, pixel by pixel.
    void SetPixel(std::int64_t x, std::int64_t y, ColorRef color) {
        if (!Inside(x, y)) return;
        pixels_[Offset(x, y)] = WordOf(color);
    }

    // The pen position of MoveTo / LineTo. A line covers its first point and stops one
    // pixel short of its end, which becomes the new pen position.
    void MoveTo(std::int64_t x, std::int64_t y);
    void LineTo(std::int64_t x, std::int64_t y, ColorRef pen);
    RasterPoint PenPosition() const { return pen_; }
    // MoveTo the start, then LineTo each point in turn.
    void Polyline(RasterPoint start, std::span<const RasterPoint> points, ColorRef pen);

    // Pixels left <= x < right, top <= y < bottom.
    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                  ColorRef color);
    // The rectangle's 1-pixel outline in pen and its inside in brush (half-open corners).
    void Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                   ColorRef pen, ColorRef brush);
    // A filled triangle: inside by the top-left rule, then its outline drawn with the pen
    // from a to b to c and back to a.
    void Triangle(RasterPoint a, RasterPoint b, RasterPoint c, ColorRef pen, ColorRef brush);

    // Row y black, with the pixels of the mask in ink. Nothing for a row outside the picture.
    void PaintRow(std::int64_t y, const RowMask& mask, ColorRef ink);
    // Row to becomes a copy of row from; nothing unless both are in the picture.
    void CopyRow(std::int64_t from, std::int64_t to);

    // Rows top to bottom, Width words each.
    std::span<const std::uint32_t> Pixels() const { return pixels_; }

    bool operator==(const ScopeRaster& other) const { return pixels_ == other.pixels_; }

  private:
    static bool Inside(std::int64_t x, std::int64_t y) {
        return x >= 0 && x < Width && y >= 0 && y < Height;
    }
    static std::size_t Offset(std::int64_t x, std::int64_t y) {
        return static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x);
    }

    // The line of LineTo between ends already pulled in.
    void Line(RasterPoint from, RasterPoint to, ColorRef pen);
    // A line whose ends are both in the picture stays in it throughout.
    void LineInside(RasterPoint from, RasterPoint to, ColorRef pen);
    void LineClipped(RasterPoint from, RasterPoint to, ColorRef pen);

    std::vector<std::uint32_t> pixels_;
    RasterPoint pen_;
};

}  // namespace wavetrak
