/*
 * Checks how logged lines become plot points: values in the column's unit, times relative to the
 * first line, and a bounded number of points however many lines are added. Both tests feed labels
 * through one helper that fills in a single measured column.
 */
#include "scope/trend/TrendSeries.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wavetrak {
namespace {

ParameterLabels LabelsWithPeak(int millivolts) {
    ParameterLabels labels;
    labels.fill("???");
    labels[CPPCH1] = std::to_string(millivolts) + ".0mV";
    return labels;
}

TEST(TrendSeries, KeepsValuesInTheColumnUnitAndNothingForUnknown) {
    TrendSeries series;
    series.Add(10'000, LabelsWithPeak(250));
    series.Add(10'500, LabelsWithPeak(300));
    ASSERT_EQ(series.Points().size(), 2u);
    EXPECT_DOUBLE_EQ(series.Points()[0].seconds, 0.0);
    // Seconds count from the first line added: (10500 - 10000) / 1000 = 0.5.
    EXPECT_DOUBLE_EQ(series.Points()[1].seconds, 0.5);
    EXPECT_DOUBLE_EQ(series.Points()[1].values[CPPCH1], 0.3);
    EXPECT_TRUE(std::isnan(series.Points()[1].values[CFREQCH2]));
}

// However long the run, the points stay within the capacity, span it from its first
// line, and are evenly spaced lines apart.
TEST(TrendSeries, ALongRunStaysBoundedAndSpansTheWholeRun) {
    struct Case {
        std::size_t capacity;
        int lines;
        std::size_t points;
        std::uint64_t step;
    };
    const Case cases[] = {
        {8, 8, 8, 1}, {8, 9, 5, 2}, {8, 16, 8, 2}, {8, 17, 5, 4}, {8, 1000, 8, 128}, {2, 5, 2, 4},
    };
    for (const Case& c : cases) {
        TrendSeries series(c.capacity);
        // Lines are one second apart, so point i must lie at i times the step in seconds.
        for (int line = 0; line < c.lines; ++line) series.Add(line * 1000, LabelsWithPeak(line));
        EXPECT_EQ(series.Points().size(), c.points) << c.capacity << "/" << c.lines;
        EXPECT_EQ(series.Step(), c.step);
        EXPECT_EQ(series.Lines(), static_cast<std::uint64_t>(c.lines));
        for (std::size_t i = 0; i < series.Points().size(); ++i) {
            EXPECT_DOUBLE_EQ(series.Points()[i].seconds, static_cast<double>(i * c.step));
        }
    }
}

}  // namespace
}  // namespace wavetrak
