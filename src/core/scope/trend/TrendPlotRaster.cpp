/*
 * Paints a laid-out plot into an RGB image, taking all positions from the layout and measuring
 * nothing itself. Grid, frame, dots and line segments come down to filled boxes, so the clipping
 * at the picture's edge sits in one place; texts go to the plot font. Later painting covers
 * earlier, which makes the order of the calls part of the result.
 */
#include <algorithm>
#include <cstdlib>

#include "scope/render/PlotFont.h"
#include "scope/trend/TrendPlotPicture.h"

namespace wavetrak {
namespace {

// Right and bottom are exclusive. Clipping lets callers pass boxes that overhang the image: a dot
// at x = 0 asks for columns -1 to 1 and gets 0 and 1.
void Fill(RgbImage& image, const PixelBox& box, ColorRef color) {
    const auto width = static_cast<std::int64_t>(image.Width());
    const auto height = static_cast<std::int64_t>(image.Height());
    for (std::int64_t y = std::max<std::int64_t>(box.top, 0); y < std::min(box.bottom, height);
         ++y) {
        for (std::int64_t x = std::max<std::int64_t>(box.left, 0); x < std::min(box.right, width);
             ++x) {
            image.SetPixel(static_cast<std::size_t>(x), static_cast<std::size_t>(y), color);
        }
    }
}

void Dot(RgbImage& image, RasterPoint at, ColorRef color) {
    Fill(image, {at.x - 1, at.y - 1, at.x + 2, at.y + 2}, color);
}

// Bresenham as the scope screen draws its traces: step t of the major axis is offset by
// t * minor / major rounded, halves away from the start; both ends are drawn.
void Line(RgbImage& image, RasterPoint from, RasterPoint to, ColorRef color) {
    const std::int64_t dx = to.x - from.x;
    const std::int64_t dy = to.y - from.y;
    const std::int64_t major = std::max(std::abs(dx), std::abs(dy));
    const std::int64_t minor = std::min(std::abs(dx), std::abs(dy));
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t majorStep = (xMajor ? dx : dy) >= 0 ? 1 : -1;
    const std::int64_t minorStep = (xMajor ? dy : dx) >= 0 ? 1 : -1;
    for (std::int64_t t = 0; t <= major; ++t) {
        // Integer rounding on magnitudes, the sign being put on afterwards, so mirrored lines
        // match. From (0,0) to (5,2) the offsets are 0, 0, 1, 1, 2, 2. Two equal points make major
        // 0, which must not divide; the loop then paints that one pixel.
        const std::int64_t offset = major == 0 ? 0 : (2 * t * minor + major) / (2 * major);
        const std::int64_t a = majorStep * t;
        const std::int64_t b = minorStep * offset;
        Fill(image,
             xMajor ? PixelBox{from.x + a, from.y + b, from.x + a + 1, from.y + b + 1}
                    : PixelBox{from.x + b, from.y + a, from.x + b + 1, from.y + a + 1},
             color);
    }
}

void Grid(RgbImage& image, const TrendPlotLayout& layout) {
    const PixelBox& area = layout.area;
    // A tick whose label was left out still has its position and gets its grid line.
    for (const AxisTick& tick : layout.values.ticks) {
        Fill(image, {area.left, tick.at, area.right, tick.at + 1}, TrendGridColor);
    }
    for (const AxisTick& tick : layout.time.ticks) {
        Fill(image, {tick.at, area.top, tick.at + 1, area.bottom}, TrendGridColor);
    }
}

void Frame(RgbImage& image, const PixelBox& area) {
    Fill(image, {area.left, area.top, area.right, area.top + 1}, TrendInkColor);
    Fill(image, {area.left, area.bottom - 1, area.right, area.bottom}, TrendInkColor);
    Fill(image, {area.left, area.top, area.left + 1, area.bottom}, TrendInkColor);
    Fill(image, {area.right - 1, area.top, area.right, area.bottom}, TrendInkColor);
}

void Runs(RgbImage& image, const TrendPlotLayout& layout) {
    for (const std::vector<RasterPoint>& run : layout.runs) {
        // The loop below starts at the second point and would paint nothing for a lone one.
        if (run.size() == 1) {
            Dot(image, run.front(), TrendLineColor);
            continue;
        }
        for (std::size_t i = 1; i < run.size(); ++i)
            Line(image, run[i - 1], run[i], TrendLineColor);
    }
}

void Labels(RgbImage& image, const PlotAxis& axis) {
    for (const AxisTick& tick : axis.ticks) {
        DrawPlotText(image, tick.labelLeft, tick.labelTop, tick.label, TrendInkColor);
    }
}

}  // namespace

RgbImage DrawTrendPlot(const TrendPlotLayout& layout) {
    RgbImage image(static_cast<std::size_t>(layout.width), static_cast<std::size_t>(layout.height));
    Fill(image, {0, 0, layout.width, layout.height}, TrendPageColor);
    // The grid goes before the frame: the lowest and highest value ticks lie on the frame's own
    // rows and would otherwise turn them grey.
    Grid(image, layout);
    Frame(image, layout.area);
    Runs(image, layout);
    Labels(image, layout.values);
    Labels(image, layout.time);
    DrawPlotText(image, layout.titleAt.x, layout.titleAt.y, layout.title, TrendInkColor);
    DrawPlotText(image, layout.messageAt.x, layout.messageAt.y, layout.message, TrendInkColor);
    return image;
}

}  // namespace wavetrak
