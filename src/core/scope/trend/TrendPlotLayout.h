#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "scope/render/ScreenShapes.h"
#include "scope/trend/TrendSeries.h"

namespace wavetrak {

// A tick of an axis: its value, its label and, once laid out, where it lies (the pixel
// column of a time tick, the pixel row of a value tick) and the label's top-left corner.
struct AxisTick {
    double value = 0;
    std::string label;
    std::int64_t at = 0;
    std::int64_t labelLeft = 0;
    std::int64_t labelTop = 0;
};

// The range an axis shows and its ticks, every step apart from a multiple of the step.
struct PlotAxis {
    double low = 0;
    double high = 1;
    double step = 1;
    std::vector<AxisTick> ticks;
};

// The smallest step of 1, 2 or 5 times a power of ten that cuts span into at most
// maxSteps parts (at least 1). A span that is not a positive finite number gives 1.
double NiceStep(double span, int maxSteps);

// The value axis of values from low to high in the unit ("V", "Hz", "s", "%"): widened to
// whole steps, at most maxSteps (at least 2) of them, every label with the same SI prefix
// (n, u, m, k, M; none for "%") and as many decimals as the step needs ("-7.5 mV",
// "1000.2 Hz"). Equal values get a range around them.
PlotAxis ValueAxis(double low, double high, std::string_view unit, int maxSteps);

// The time axis of a run of the given seconds, from 0 to its end: ticks at 1-2-5 steps of
// seconds, of minutes from a run of 2 minutes on, of hours from 2 hours on ("40 s",
// "4 min", "12 h"), at most maxSteps of them; a run that ends a little short of a tick is
// shown up to it. A run of no length shows one second.
PlotAxis ElapsedAxis(double seconds, int maxSteps);

// "(Hz)" of "CH1 FREQ. (Hz)": the unit in the last brackets of a column's name; none
// without brackets.
std::string_view ColumnUnit(std::string_view columnName);

// The picture of one column of a trend series in a width x height picture: where the
// frame of the plot lies (area; the line runs on its pixels), both axes laid out, and the
// line as runs of pixel points, broken where the value was not measured. A run of one
// point is a lone value between gaps. The message says why there is no line.
struct TrendPlotLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::string title;
    RasterPoint titleAt;  // the top-left corner of its text
    PixelBox area;
    PlotAxis values;
    PlotAxis time;
    std::vector<std::vector<RasterPoint>> runs;
    std::string message;
    RasterPoint messageAt;
};

// Sizes are at least 64 x 48; the title (the column's name, or none) is drawn above the
// plot. Every label lies inside the picture.
TrendPlotLayout LayOutTrendPlot(const TrendSeries& series, std::size_t column, std::int64_t width,
                                std::int64_t height, std::string_view title);

}  // namespace wavetrak
