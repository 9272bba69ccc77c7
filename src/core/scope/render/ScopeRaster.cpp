#include "scope/render/ScopeRaster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace wavetrak {
namespace {

// Coordinates beyond this are pulled in before any arithmetic, so differences and the
// products of the line stepping cannot overflow. Far larger than any trace can reach.
constexpr std::int64_t CoordinateLimit = std::int64_t{1} << 40;
// Triangles are markers near the picture; a tighter limit keeps their scanline maths small.
constexpr std::int64_t TriangleLimit = std::int64_t{1} << 20;

std::int64_t Limit(std::int64_t value, std::int64_t limit) {
    return std::clamp(value, -limit, limit);
}

inline RasterPoint Limited(std::int64_t x, std::int64_t y) {
    return {Limit(x, CoordinateLimit), Limit(y, CoordinateLimit)};
}

// Smallest integer not below num / den, for den > 0.
std::int64_t CeilDiv(std::int64_t num, std::int64_t den) {
    const std::int64_t q = num / den;
    return (num % den != 0 && num > 0) ? q + 1 : q;
}

// Range of steps t in [0, count) whose coordinate start + step * t lies in [0, extent).
struct StepRange {
    std::int64_t first;
    std::int64_t last;
};

StepRange StepsInside(std::int64_t start, std::int64_t step, std::int64_t count,
                      std::int64_t extent) {
    if (step > 0)
        return {std::max<std::int64_t>(0, -start), std::min(count - 1, extent - 1 - start)};
    return {std::max<std::int64_t>(0, start - (extent - 1)), std::min(count - 1, start)};
}

}  // namespace

ScopeRaster::ScopeRaster()
    : pixels_(static_cast<std::size_t>(Width) * Height, WordOf(BlackColor)) {}

ScopeRaster& ScopeRaster::operator=(const ScopeRaster& other) {
    if (this == &other) return *this;
    // Two pictures never share pixels: a plain copy, which sanitized builds do far faster
    // than a move.
    std::memcpy(pixels_.data(), other.pixels_.data(), pixels_.size() * sizeof(std::uint32_t));
    pen_ = other.pen_;
    return *this;
}

void ScopeRaster::MoveTo(std::int64_t x, std::int64_t y) {
    pen_ = Limited(x, y);
}

void ScopeRaster::LineTo(std::int64_t x, std::int64_t y, ColorRef pen) {
    const RasterPoint from = pen_;
    pen_ = Limited(x, y);
    Line(from, pen_, pen);
}

void ScopeRaster::Polyline(RasterPoint start, std::span<const RasterPoint> points, ColorRef pen) {
    RasterPoint from = Limited(start.x, start.y);
    for (const RasterPoint& point : points) {
        const RasterPoint to = Limited(point.x, point.y);
        Line(from, to, pen);
        from = to;
    }
    pen_ = from;
}

inline void ScopeRaster::Line(RasterPoint from, RasterPoint to, ColorRef pen) {
    if (Inside(from.x, from.y) && Inside(to.x, to.y)) {
        LineInside(from, to, pen);
        return;
    }
    // Every pixel of a line lies between its ends on both axes, so ends beyond the same
    // edge leave nothing to draw.
    if ((from.x < 0 && to.x < 0) || (from.x >= Width && to.x >= Width) ||
        (from.y < 0 && to.y < 0) || (from.y >= Height && to.y >= Height)) {
        return;
    }
    LineClipped(from, to, pen);
}

// Bresenham along the major axis: the minor offset of step t is t * minor / major
// rounded, halves away from the start. Only the steps that fall inside the picture are
// visited, however long the line is.
void ScopeRaster::LineClipped(RasterPoint from, RasterPoint to, ColorRef pen) {
    const std::int64_t dx = to.x - from.x;
    const std::int64_t dy = to.y - from.y;
    const std::int64_t adx = std::abs(dx);
    const std::int64_t ady = std::abs(dy);
    if (adx == 0 && ady == 0) return;
    const bool xMajor = adx >= ady;
    const std::int64_t major = xMajor ? adx : ady;
    const std::int64_t minor = xMajor ? ady : adx;
    const std::int64_t majorStart = xMajor ? from.x : from.y;
    const std::int64_t minorStart = xMajor ? from.y : from.x;
    const std::int64_t majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t minorStep = (xMajor ? dy : dx) >= 0 ? 1 : -1;
    const StepRange steps = StepsInside(majorStart, majorStep, major, xMajor ? Width : Height);
    if (steps.first > steps.last) return;
    // Offset of step t is (2 t minor + major) div (2 major): found once for the first
    // visible step, then carried along as quotient and remainder.
    const std::int64_t denominator = 2 * major;
    const __int128 first = static_cast<__int128>(2) * steps.first * minor + major;
    auto offset = static_cast<std::int64_t>(first / denominator);
    auto remainder = static_cast<std::int64_t>(first % denominator);
    for (std::int64_t t = steps.first; t <= steps.last; ++t) {
        const std::int64_t a = majorStart + majorStep * t;
        const std::int64_t b = minorStart + minorStep * offset;
        if (xMajor) {
            SetPixel(a, b, pen);
        } else {
            SetPixel(b, a, pen);
        }
        remainder += 2 * minor;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++offset;
        }
    }
}

// The same steps as LineClipped from step 0, where the offset is 0 and the remainder is major,
// walking a pointer through the pixels instead of clipping each one.
void ScopeRaster::LineInside(RasterPoint from, RasterPoint to, ColorRef pen) {
    const std::int64_t dx = to.x - from.x;
    const std::int64_t dy = to.y - from.y;
    const std::int64_t adx = std::abs(dx);
    const std::int64_t ady = std::abs(dy);
    const bool xMajor = adx >= ady;
    const std::int64_t major = xMajor ? adx : ady;
    const std::int64_t minor = xMajor ? ady : adx;
    constexpr std::ptrdiff_t Across = 1;
    constexpr std::ptrdiff_t Down = Width;
    const std::ptrdiff_t xStep = dx > 0 ? Across : -Across;
    const std::ptrdiff_t yStep = dy > 0 ? Down : -Down;
    const std::ptrdiff_t majorStep = xMajor ? xStep : yStep;
    const std::ptrdiff_t minorStep =
        xMajor ? (dy >= 0 ? Down : -Down) : (dx >= 0 ? Across : -Across);
    const std::uint32_t word = WordOf(pen);
    std::uint32_t* at = pixels_.data() + Offset(from.x, from.y);
    const std::int64_t denominator = 2 * major;
    std::int64_t remainder = major;
    for (std::int64_t t = 0; t < major; ++t) {
        *at = word;
        remainder += 2 * minor;
        if (remainder >= denominator) {
            remainder -= denominator;
            at += minorStep;
        }
        at += majorStep;
    }
}

void ScopeRaster::PaintRow(std::int64_t y, const RowMask& mask, ColorRef ink) {
    if (y < 0 || y >= Height) return;
    std::uint32_t* row = pixels_.data() + Offset(0, y);
    std::fill_n(row, Width, WordOf(BlackColor));
    const std::uint32_t word = WordOf(ink);
    constexpr std::uint64_t lastWordMask = ~std::uint64_t{0} >> (RowWords * 64 - Width);
    for (std::size_t index = 0; index < RowWords; ++index) {
        std::uint64_t bits = mask[index];
        if (index + 1 == RowWords) bits &= lastWordMask;
        while (bits != 0) {
            row[index * 64 + static_cast<std::size_t>(std::countr_zero(bits))] = word;
            bits &= bits - 1;
        }
    }
}

void ScopeRaster::CopyRow(std::int64_t from, std::int64_t to) {
    if (from < 0 || from >= Height || to < 0 || to >= Height || from == to) return;
    // Distinct rows never overlap, so a plain copy will do (see operator=).
    std::memcpy(pixels_.data() + Offset(0, to), pixels_.data() + Offset(0, from),
                Width * sizeof(std::uint32_t));
}

void ScopeRaster::FillRect(std::int64_t left, std::int64_t top, std::int64_t right,
                           std::int64_t bottom, ColorRef color) {
    const std::int64_t x0 = std::max<std::int64_t>(left, 0);
    const std::int64_t x1 = std::min<std::int64_t>(right, Width);
    const std::int64_t y0 = std::max<std::int64_t>(top, 0);
    const std::int64_t y1 = std::min<std::int64_t>(bottom, Height);
    if (x0 >= x1 || y0 >= y1) return;
    const std::uint32_t word = WordOf(color);
    const auto count = static_cast<std::size_t>(x1 - x0);
    for (std::int64_t y = y0; y < y1; ++y) std::fill_n(pixels_.data() + Offset(x0, y), count, word);
}

void ScopeRaster::Rectangle(std::int64_t left, std::int64_t top, std::int64_t right,
                            std::int64_t bottom, ColorRef pen, ColorRef brush) {
    if (right - left < 1 || bottom - top < 1) return;
    FillRect(left, top, right, bottom, pen);
    FillRect(left + 1, top + 1, right - 1, bottom - 1, brush);
}

// Scanline fill sampling integer points: an edge covers the rows top <= y < bottom and a
// pixel is inside when left <= x < right, so shared edges are never filled twice.
void ScopeRaster::Triangle(RasterPoint a, RasterPoint b, RasterPoint c, ColorRef pen,
                           ColorRef brush) {
    std::array<RasterPoint, 3> corners{a, b, c};
    for (RasterPoint& p : corners) p = {Limit(p.x, TriangleLimit), Limit(p.y, TriangleLimit)};
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    for (std::int64_t y = std::max<std::int64_t>(minY, 0); y < std::min<std::int64_t>(maxY, Height);
         ++y) {
        // A row inside the triangle crosses exactly two of its edges.
        std::int64_t from = TriangleLimit;
        std::int64_t to = -TriangleLimit;
        for (std::size_t e = 0; e < 3; ++e) {
            RasterPoint p = corners[e];
            RasterPoint q = corners[(e + 1) % 3];
            if (p.y > q.y) std::swap(p, q);
            if (y < p.y || y >= q.y) continue;
            // First integer x at or right of the edge on this row.
            const std::int64_t x = p.x + CeilDiv((y - p.y) * (q.x - p.x), q.y - p.y);
            from = std::min(from, x);
            to = std::max(to, x);
        }
        FillRect(from, y, to, y + 1, brush);
    }
    MoveTo(corners[0].x, corners[0].y);
    LineTo(corners[1].x, corners[1].y, pen);
    LineTo(corners[2].x, corners[2].y, pen);
    LineTo(corners[0].x, corners[0].y, pen);
}

}  // namespace wavetrak
