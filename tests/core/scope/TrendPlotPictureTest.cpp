#include "scope/trend/TrendPlotPicture.h"

#include <gtest/gtest.h>

#include <limits>

#include "scope/encode/PngImage.h"
#include "scope/render/PlotFont.h"

namespace wavetrak {
namespace {

constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

// CH1 MEAN over four lines a second apart: a rise, a line not measured, a lone value.
TrendPlotLayout SmallPlot() {
    TrendSeries series;
    const double values[] = {1e-3, 2e-3, NoValue, 1.5e-3};
    for (int i = 0; i < 4; ++i) {
        TrendSeries::Values line{};
        line.fill(NoValue);
        line[CMEANCH1] = values[i];
        series.AddValues(i * 1000, line);
    }
    return LayOutTrendPlot(series, CMEANCH1, 160, 100, {});
}

bool HasInk(const RgbImage& image, const AxisTick& tick) {
    for (int y = 0; y < PlotGlyphRows; ++y) {
        for (int x = 0; x < PlotTextWidth(tick.label); ++x) {
            if (image.Pixel(static_cast<std::size_t>(tick.labelLeft + x),
                            static_cast<std::size_t>(tick.labelTop + y)) == TrendInkColor)
                return true;
        }
    }
    return false;
}

TEST(TrendPlotPicture, DrawsTheFrameTheLineTheDotAndTheLabels) {
    const TrendPlotLayout layout = SmallPlot();
    ASSERT_EQ(layout.runs.size(), 2u);
    const RgbImage image = DrawTrendPlot(layout);
    ASSERT_EQ(image.Width(), 160u);
    ASSERT_EQ(image.Height(), 100u);
    const auto at = [&](std::int64_t x, std::int64_t y) {
        return image.Pixel(static_cast<std::size_t>(x), static_cast<std::size_t>(y));
    };
    const PixelBox& area = layout.area;
    EXPECT_EQ(at(0, 0), TrendPageColor);
    EXPECT_EQ(at(area.left, area.top), TrendInkColor);
    EXPECT_EQ(at(area.right - 1, area.bottom - 1), TrendInkColor);
    // The rise from its first point to its last.
    const std::vector<RasterPoint>& rise = layout.runs[0];
    EXPECT_EQ(at(rise.front().x, rise.front().y), TrendLineColor);
    EXPECT_EQ(at(rise.back().x, rise.back().y), TrendLineColor);
    const RasterPoint lone = layout.runs[1].front();
    for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(at(lone.x - 1, lone.y + dy), TrendLineColor);
    EXPECT_NE(at(lone.x - 2, lone.y), TrendLineColor);
    // The grid line of a tick inside the frame.
    const AxisTick& middle = layout.values.ticks[layout.values.ticks.size() / 2];
    EXPECT_EQ(at(area.left + 2, middle.at), TrendGridColor);
    for (const AxisTick& tick : layout.values.ticks) EXPECT_TRUE(HasInk(image, tick)) << tick.label;
    for (const AxisTick& tick : layout.time.ticks) EXPECT_TRUE(HasInk(image, tick)) << tick.label;
    // Pixel for pixel as it was looked at: a change of the font, the layout or the lines
    // shows here and has to be looked at again.
    EXPECT_EQ(Crc32(image.Rgb()), 3424922890u);
}

TEST(TrendPlotPicture, TheSvgHasTheSameParts) {
    const TrendPlotLayout layout = SmallPlot();
    const std::string svg = TrendPlotSvg(layout);
    EXPECT_TRUE(svg.starts_with("<?xml"));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    EXPECT_NE(svg.find("width=\"160\" height=\"100\""), std::string::npos);
    for (const char* id : {"grid", "frame", "line", "value-labels", "time-labels"}) {
        EXPECT_NE(svg.find(std::string("id=\"") + id + '"'), std::string::npos) << id;
    }
    // The rise as a polyline through the pixels' centres, the lone value as a 3 x 3 box.
    const RasterPoint first = layout.runs[0].front();
    EXPECT_NE(
        svg.find("points=\"" + std::to_string(first.x) + ".5," + std::to_string(first.y) + ".5"),
        std::string::npos);
    const RasterPoint lone = layout.runs[1].front();
    EXPECT_NE(svg.find("<rect x=\"" + std::to_string(lone.x - 1) + "\" y=\"" +
                       std::to_string(lone.y - 1) + "\" width=\"3\" height=\"3\""),
              std::string::npos);
    EXPECT_NE(svg.find(">" + layout.values.ticks.front().label + "</text>"), std::string::npos);
}

TEST(TrendPlotPicture, AnEmptyPlotShowsItsMessage) {
    const TrendPlotLayout layout = LayOutTrendPlot(TrendSeries{}, CFREQCH1, 200, 120, {});
    const RgbImage image = DrawTrendPlot(layout);
    const AxisTick message{0, layout.message, 0, layout.messageAt.x, layout.messageAt.y};
    EXPECT_TRUE(HasInk(image, message));
    EXPECT_NE(TrendPlotSvg(layout).find("No measured values logged"), std::string::npos);
}

}  // namespace
}  // namespace wavetrak
