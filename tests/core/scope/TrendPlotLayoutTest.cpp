#include "scope/trend/TrendPlotLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "scope/render/PlotFont.h"
#include "scope/trend/TrendLine.h"

namespace wavetrak {
namespace {

constexpr double Unmeasured = std::numeric_limits<double>::quiet_NaN();

std::vector<std::string> Labels(const PlotAxis& axis) {
    std::vector<std::string> labels;
    for (const AxisTick& tick : axis.ticks) labels.push_back(tick.label);
    return labels;
}

// A series of one column's values, a second apart.
TrendSeries SeriesOf(std::size_t column, const std::vector<double>& values,
                     double secondsApart = 1) {
    TrendSeries series;
    for (std::size_t i = 0; i < values.size(); ++i) {
        TrendSeries::Values line{};
        line.fill(Unmeasured);
        line[column] = values[i];
        series.AddValues(static_cast<std::int64_t>(i * secondsApart * 1000), line);
    }
    return series;
}

TEST(TrendPlotLayout, NiceStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double span;
        int maxSteps;
        double step;
    };
    const Case cases[] = {
        {81, 5, 20},        {81, 4, 50},     {10, 10, 1},       {10, 9, 2}, {0.3, 1, 0.5},
        {6.75e-3, 4, 2e-3}, {2.5e7, 5, 5e6}, {4e-10, 4, 1e-10}, {0, 4, 1},  {-3, 4, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(NiceStep(c.span, c.maxSteps), c.step, c.step * 1e-9)
            << c.span << " in " << c.maxSteps;
    }
}

TEST(TrendPlotLayout, ValueAxesWidenToWholeStepsWithOnePrefix) {
    struct Case {
        double low;
        double high;
        const char* unit;
        int maxSteps;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        // Once -8.25 mV to -1.5 mV, labelled at a quarter of the range.
        {-8.25e-3, -1.5e-3, "V", 4, {"-10 mV", "-5 mV", "0 mV"}},
        {-8.25e-3,
         -1.5e-3,
         "V",
         9,
         {"-9 mV", "-8 mV", "-7 mV", "-6 mV", "-5 mV", "-4 mV", "-3 mV", "-2 mV", "-1 mV"}},
        {-0.4, 0.7, "V", 5, {"-0.5 V", "0.0 V", "0.5 V", "1.0 V"}},
        // Flat: a tenth of the order of magnitude either side; zero gets one unit.
        {1000, 1000, "Hz", 4, {"900 Hz", "950 Hz", "1000 Hz", "1050 Hz", "1100 Hz"}},
        {0, 0, "V", 4, {"-1.0 V", "-0.5 V", "0.0 V", "0.5 V", "1.0 V"}},
        // Tiny and huge.
        {1.0e-9, 1.4e-9, "s", 4, {"1.0 ns", "1.1 ns", "1.2 ns", "1.3 ns", "1.4 ns"}},
        {2.2e-6, 2.9e-6, "s", 3, {"2.0 us", "2.5 us", "3.0 us"}},
        {0, 2.5e7, "Hz", 5, {"0 MHz", "5 MHz", "10 MHz", "15 MHz", "20 MHz", "25 MHz"}},
        // A smaller prefix where it saves decimals, up to four digits before the point.
        {999.5, 1000.4, "Hz", 3, {"999.5 Hz", "1000.0 Hz", "1000.5 Hz"}},
        {0.99995e-3, 1.00004e-3, "s", 3, {"999.95 us", "1000.00 us", "1000.05 us"}},
        {12000.5, 12001.4, "Hz", 3, {"12.0005 kHz", "12.0010 kHz", "12.0015 kHz"}},
        // Across zero a single step cannot cover the values.
        {-1, 1, "V", 1, {"-1 V", "0 V", "1 V"}},
        // A percentage takes no prefix.
        {12, 47, "%", 4, {"10 %", "20 %", "30 %", "40 %", "50 %"}},
    };
    for (const Case& c : cases) {
        const PlotAxis axis = ValueAxis(c.low, c.high, c.unit, c.maxSteps);
        EXPECT_EQ(Labels(axis), c.labels) << c.low << ".." << c.high;
        EXPECT_LE(axis.low, c.low);
        EXPECT_GE(axis.high, c.high);
        EXPECT_LE(axis.ticks.size(), static_cast<std::size_t>(std::max(c.maxSteps, 2)) + 1);
    }
}

TEST(TrendPlotLayout, ElapsedTimeTicksInSecondsMinutesOrHours) {
    struct Case {
        double seconds;
        int maxSteps;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        // Once 20/41/61/81 s: a quarter of the run each.
        {81.3, 5, {"0 s", "20 s", "40 s", "60 s", "80 s"}},
        {600.4, 9, {"0 min", "2 min", "4 min", "6 min", "8 min", "10 min"}},
        // Just short of a tick, the axis goes on to it; further short, it ends with the run.
        {596, 9, {"0 min", "2 min", "4 min", "6 min", "8 min", "10 min"}},
        {550, 9, {"0 min", "2 min", "4 min", "6 min", "8 min"}},
        {150, 5, {"0.0 min", "0.5 min", "1.0 min", "1.5 min", "2.0 min", "2.5 min"}},
        {3 * 3600 + 100, 6, {"0 h", "1 h", "2 h", "3 h"}},
        // A run of one line shows a second.
        {0, 4, {"0.0 s", "0.5 s", "1.0 s"}},
    };
    for (const Case& c : cases) {
        const PlotAxis axis = ElapsedAxis(c.seconds, c.maxSteps);
        EXPECT_EQ(Labels(axis), c.labels) << c.seconds;
        EXPECT_EQ(axis.low, 0);
        EXPECT_GE(axis.high, c.seconds);
        EXPECT_LE(axis.high, std::max(c.seconds * 1.05, 1.0));
    }
}

TEST(TrendPlotLayout, ColumnUnitIsInTheLastBrackets) {
    EXPECT_EQ(ColumnUnit("CH1 FREQ. (Hz)"), "Hz");
    EXPECT_EQ(ColumnUnit("CH2 -WIDTH (s)"), "s");
    EXPECT_EQ(ColumnUnit("Time"), "");
}

// Whatever the values and the size, every label lies whole inside the picture (one that
// cannot is left out), the ticks and the line inside the plot's frame, and labels of one
// axis never overlap.
TEST(TrendPlotLayout, LabelsAndLineStayInsideThePicture) {
    const std::vector<std::vector<double>> columns = {
        {-8.25e-3, -1.5e-3, -4e-3, -6e-3},
        {1000, 1000, 1000},
        {0.25},
        {1, 2, Unmeasured, 3, Unmeasured, Unmeasured, 4, 5},
        {1e-12, 3e-12},
        {1e12, -1e12},
        {123456.789, 123456.7891},
    };
    struct Size {
        std::int64_t width;
        std::int64_t height;
    };
    const Size sizes[] = {{64, 48}, {588, 412}, {720, 360}, {10, 10}};
    for (const std::vector<double>& values : columns) {
        for (const Size& size : sizes) {
            const TrendSeries series = SeriesOf(CPPCH1, values, 7.5);
            const TrendPlotLayout layout =
                LayOutTrendPlot(series, CPPCH1, size.width, size.height, "CH1 P.P (V)");
            SCOPED_TRACE(testing::Message()
                         << values.front() << " at " << layout.width << " x " << layout.height);
            EXPECT_GE(layout.width, size.width);
            EXPECT_GE(layout.height, size.height);
            const PixelBox& area = layout.area;
            ASSERT_LT(area.left, area.right);
            ASSERT_LT(area.top, area.bottom);
            std::int64_t lastRight = -1;
            for (const AxisTick& tick : layout.time.ticks) {
                EXPECT_GE(tick.at, area.left);
                EXPECT_LT(tick.at, area.right);
                if (tick.label.empty()) continue;
                EXPECT_GE(tick.labelLeft, 0);
                EXPECT_LE(tick.labelLeft + PlotTextWidth(tick.label), layout.width);
                EXPECT_LE(tick.labelTop + PlotGlyphRows, layout.height);
                EXPECT_GT(tick.labelLeft, lastRight) << tick.label;
                lastRight = tick.labelLeft + PlotTextWidth(tick.label);
            }
            std::int64_t lastBottom = -1;
            for (auto tick = layout.values.ticks.rbegin(); tick != layout.values.ticks.rend();
                 ++tick) {
                EXPECT_GE(tick->at, area.top);
                EXPECT_LT(tick->at, area.bottom);
                if (tick->label.empty()) continue;
                EXPECT_GE(tick->labelLeft, 0);
                EXPECT_LE(tick->labelLeft + PlotTextWidth(tick->label), area.left);
                EXPECT_GE(tick->labelTop, 0);
                EXPECT_LE(tick->labelTop + PlotGlyphRows, layout.height);
                EXPECT_GT(tick->labelTop, lastBottom) << tick->label;
                lastBottom = tick->labelTop + PlotTextAscent;
            }
            EXPECT_GE(layout.titleAt.x, 0);
            for (const std::vector<RasterPoint>& run : layout.runs) {
                for (const RasterPoint& p : run) {
                    EXPECT_TRUE(p.x >= area.left && p.x < area.right && p.y >= area.top &&
                                p.y < area.bottom);
                }
            }
        }
    }
}

TEST(TrendPlotLayout, UnmeasuredValuesBreakTheLine) {
    const TrendSeries series =
        SeriesOf(CFREQCH2, {1, 2, Unmeasured, 3, Unmeasured, Unmeasured, 4, 5});
    const TrendPlotLayout layout = LayOutTrendPlot(series, CFREQCH2, 400, 300, {});
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[0].size(), 2u);
    EXPECT_EQ(layout.runs[1].size(), 1u);  // a lone value, drawn as a dot
    EXPECT_EQ(layout.runs[2].size(), 2u);
    // The first point on the left edge, the last on the right; the highest at the top.
    EXPECT_EQ(layout.runs[0][0].x, layout.area.left);
    EXPECT_EQ(layout.runs[2][1].x, layout.area.right - 1);
    EXPECT_LT(layout.runs[2][1].y, layout.runs[0][0].y);
    EXPECT_TRUE(layout.message.empty());
}

TEST(TrendPlotLayout, AColumnNeverMeasuredSaysSo) {
    const TrendSeries series = SeriesOf(CRISECH1, {Unmeasured, Unmeasured});
    for (const TrendSeries& s : {series, TrendSeries{}}) {
        const TrendPlotLayout layout = LayOutTrendPlot(s, CRISECH1, 300, 200, {});
        EXPECT_EQ(layout.message, "No measured values logged");
        EXPECT_TRUE(layout.runs.empty());
        EXPECT_TRUE(layout.values.ticks.empty());
    }
}

// Every text the plot can show is in its font.
TEST(TrendPlotLayout, TheFontHoldsEveryCharacterOfTheLabels) {
    std::string texts = "0123456789.- nukmMVHzs% min h No measured values logged";
    for (std::size_t label = 0; label < ParameterLabelCount; ++label)
        texts += TrendColumnName(label);
    for (const char c : texts) {
        EXPECT_TRUE(c == ' ' || PlotGlyphOf(c).has_value()) << c;
    }
}

}  // namespace
}  // namespace wavetrak
