#include "scope/trend/TrendPlotLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "scope/render/PlotFont.h"
#include "scope/trend/TrendLine.h"

namespace wavetrak {
namespace {

// The closest the ticks come where there is room: a few rows of text apart for the values,
// a little more than the widest time label ("100.0 min") for the time.
constexpr std::int64_t ValueTickSpacing = 40;
constexpr std::int64_t TimeTickSpacing = 80;
constexpr std::int64_t Margin = 4;
constexpr std::int64_t LabelGap = 4;
// Below the frame, clear of the lowest value label.
constexpr std::int64_t TimeLabelGap = 7;
constexpr std::int64_t MinWidth = 64;
constexpr std::int64_t MinHeight = 48;
// How far short of a tick, as a part of the run, the time axis is taken on to the tick.
constexpr double NearTick = 0.05;
// Relative rounding allowed when a value is compared with a multiple of the step.
constexpr double Slack = 1e-9;

struct Prefix {
    double factor;
    std::string_view text;
};

constexpr std::array<Prefix, 6> Prefixes{{
    {1e6, "M"},
    {1e3, "k"},
    {1, ""},
    {1e-3, "m"},
    {1e-6, "u"},
    {1e-9, "n"},
}};

bool TakesPrefix(std::string_view unit) {
    return unit == "V" || unit == "Hz" || unit == "s";
}

// The prefix all labels of an axis share: the largest at most its largest magnitude.
Prefix PrefixOf(double magnitude, std::string_view unit) {
    if (!TakesPrefix(unit) || magnitude == 0) return {1, ""};
    for (const Prefix& p : Prefixes) {
        if (magnitude >= p.factor * (1 - Slack)) return p;
    }
    return Prefixes.back();
}

// Decimals that tell steps of this size apart.
int DecimalsFor(double step) {
    const double power = std::floor(std::log10(step) + Slack);
    return static_cast<int>(std::clamp(-power, 0.0, 9.0));
}

std::string Number(double value, int decimals) {
    std::array<char, 48> text{};
    // A number too long for fixed notation (only a damaged log holds one) keeps its size.
    const bool fixed = std::abs(value) < 1e9;
    const int length = fixed ? std::snprintf(text.data(), text.size(), "%.*f", decimals, value)
                             : std::snprintf(text.data(), text.size(), "%.3g", value);
    return std::string(text.data(), static_cast<std::size_t>(std::max(length, 0)));
}

std::string Label(double value, int decimals, std::string_view prefix, std::string_view unit) {
    std::string text = Number(value, decimals);
    text += ' ';
    text.append(prefix);
    text.append(unit);
    return text;
}

// The next step of the 1-2-5 series.
double NextNiceStep(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + Slack));
    const double mantissa = std::round(step / power);
    return (mantissa < 2 ? 2 : mantissa < 5 ? 5 : 10) * power;
}

struct StepIndexes {
    double first;
    double last;
};

StepIndexes Widened(double low, double high, double step) {
    StepIndexes steps{std::floor(low / step + Slack), std::ceil(high / step - Slack)};
    if (steps.last <= steps.first) steps.last = steps.first + 1;
    return steps;
}

// Equal values (to the double's precision) get a tenth of their order of magnitude on
// either side, zero one unit.
void SpreadFlat(double& low, double& high) {
    const double magnitude = std::max(std::abs(low), std::abs(high));
    if (high - low > magnitude * 1e-12) return;
    const double pad = magnitude > 0 ? std::pow(10.0, std::floor(std::log10(magnitude))) / 10 : 1;
    low -= pad;
    high += pad;
}

struct TimeUnit {
    double seconds;
    std::string_view text;
};

TimeUnit TimeUnitFor(double seconds) {
    if (seconds < 120) return {1, "s"};
    if (seconds < 7200) return {60, "min"};
    return {3600, "h"};
}

std::int64_t WidestLabel(const PlotAxis& axis) {
    std::int64_t widest = 0;
    for (const AxisTick& tick : axis.ticks)
        widest = std::max<std::int64_t>(widest, PlotTextWidth(tick.label));
    return widest;
}

struct ColumnValues {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    double lastSeconds = 0;
    bool any = false;
};

ColumnValues ValuesOf(const TrendSeries& series, std::size_t column) {
    ColumnValues found;
    for (const TrendSeries::Point& p : series.Points()) {
        if (std::isfinite(p.seconds)) found.lastSeconds = std::max(found.lastSeconds, p.seconds);
        const double v = p.values[column];
        if (!std::isfinite(v)) continue;
        found.low = std::min(found.low, v);
        found.high = std::max(found.high, v);
        found.any = true;
    }
    return found;
}

// Pixel positions along the plot's frame: the first and last pixels are the range's ends.
std::int64_t Along(double value, double low, double high, std::int64_t first, std::int64_t last) {
    const double part = std::clamp((value - low) / (high - low), 0.0, 1.0);
    return first + std::llround(part * static_cast<double>(last - first));
}

class PlotPlaces {
  public:
    explicit PlotPlaces(const TrendPlotLayout& layout) : layout_(layout) {}
    std::int64_t X(double seconds) const {
        return Along(seconds, layout_.time.low, layout_.time.high, layout_.area.left,
                     layout_.area.right - 1);
    }
    std::int64_t Y(double value) const {
        return Along(value, layout_.values.high, layout_.values.low, layout_.area.top,
                     layout_.area.bottom - 1);
    }

  private:
    const TrendPlotLayout& layout_;
};

// Labels from the bottom up; one that does not fit beside the frame, or would touch the one
// below it, is left out.
void PlaceValueTicks(TrendPlotLayout& layout) {
    const PlotPlaces places(layout);
    std::int64_t freeAbove = layout.height;
    for (auto tick = layout.values.ticks.begin(); tick != layout.values.ticks.end(); ++tick) {
        tick->at = places.Y(tick->value);
        tick->labelLeft = layout.area.left - LabelGap - PlotTextWidth(tick->label);
        tick->labelTop = std::clamp<std::int64_t>(tick->at - PlotTextAscent / 2, 0,
                                                  layout.height - PlotGlyphRows);
        if (tick->labelLeft < 0 || tick->labelTop + PlotTextAscent >= freeAbove) {
            tick->label.clear();
            continue;
        }
        freeAbove = tick->labelTop;
    }
}

// Labels from the left; one wider than the picture, or that would touch the one before
// it, is left out.
void PlaceTimeTicks(TrendPlotLayout& layout) {
    const PlotPlaces places(layout);
    std::int64_t freeFrom = 0;
    for (AxisTick& tick : layout.time.ticks) {
        const std::int64_t width = PlotTextWidth(tick.label);
        tick.at = places.X(tick.value);
        tick.labelLeft = std::clamp<std::int64_t>(tick.at - width / 2, 0,
                                                  std::max<std::int64_t>(0, layout.width - width));
        tick.labelTop = layout.area.bottom + TimeLabelGap;
        if (width > layout.width || tick.labelLeft < freeFrom) {
            tick.label.clear();
            continue;
        }
        freeFrom = tick.labelLeft + width + LabelGap;
    }
}

// The most ticks, up to one each TimeTickSpacing pixels, whose labels have room between
// them; at least two parts of the run where they fit.
PlotAxis FittingTimeAxis(double seconds, std::int64_t pixels) {
    PlotAxis axis;
    for (std::int64_t parts = std::max<std::int64_t>(2, pixels / TimeTickSpacing); parts >= 1;
         --parts) {
        axis = ElapsedAxis(seconds, static_cast<int>(parts));
        const double apart = axis.step / axis.high * static_cast<double>(pixels - 1);
        if (apart >= static_cast<double>(WidestLabel(axis) + 4 * LabelGap)) break;
    }
    return axis;
}

// The same for the values, whose labels are a row of text high.
PlotAxis FittingValueAxis(double low, double high, std::string_view unit, std::int64_t pixels) {
    PlotAxis axis;
    for (std::int64_t parts = std::max<std::int64_t>(2, pixels / ValueTickSpacing); parts >= 1;
         --parts) {
        axis = ValueAxis(low, high, unit, static_cast<int>(parts));
        const double apart = axis.step / (axis.high - axis.low) * static_cast<double>(pixels - 1);
        if (apart >= PlotTextAscent + 2 * LabelGap) break;
    }
    return axis;
}

// The time axis and the right edge that leaves room for half its last label.
void LayOutTime(TrendPlotLayout& layout, double seconds) {
    std::int64_t right = layout.width - 2 * Margin;
    const std::int64_t halfLabel =
        WidestLabel(FittingTimeAxis(seconds, right - layout.area.left)) / 2;
    right = layout.width - std::max(2 * Margin, halfLabel + 2);
    layout.area.right = std::max(right, layout.area.left + 2);
    layout.time = FittingTimeAxis(seconds, layout.area.right - layout.area.left);
    PlaceTimeTicks(layout);
}

void TraceRuns(TrendPlotLayout& layout, const TrendSeries& series, std::size_t column) {
    const PlotPlaces places(layout);
    std::vector<RasterPoint> run;
    for (const TrendSeries::Point& p : series.Points()) {
        const double v = p.values[column];
        if (!std::isfinite(v)) {
            if (!run.empty()) layout.runs.push_back(std::move(run));
            run.clear();
            continue;
        }
        const RasterPoint at{places.X(p.seconds), places.Y(v)};
        if (run.empty() || run.back().x != at.x || run.back().y != at.y) run.push_back(at);
    }
    if (!run.empty()) layout.runs.push_back(std::move(run));
}

}  // namespace

double NiceStep(double span, int maxSteps) {
    if (!(span > 0) || !std::isfinite(span)) return 1;
    const double parts = std::max(maxSteps, 1);
    double step = std::pow(10.0, std::floor(std::log10(span / parts)));
    if (!(step > 0)) return span;
    // The power of ten below span / parts is at most three steps of the series short.
    for (int i = 0; i < 4 && span / step > parts * (1 + Slack); ++i) step = NextNiceStep(step);
    return step;
}

PlotAxis ValueAxis(double low, double high, std::string_view unit, int maxSteps) {
    if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0;
    if (low > high) std::swap(low, high);
    SpreadFlat(low, high);
    // Values on both sides of zero always take two steps.
    const int parts = std::max(maxSteps, 2);
    double step = NiceStep(high - low, parts);
    StepIndexes steps = Widened(low, high, step);
    // Widening to whole steps can add one more: then the next larger step, until a step
    // covers the largest magnitude.
    while (steps.last - steps.first > parts) {
        step = NextNiceStep(step);
        steps = Widened(low, high, step);
    }
    PlotAxis axis{steps.first * step, steps.last * step, step, {}};
    const double magnitude = std::max(std::abs(axis.low), std::abs(axis.high));
    Prefix prefix = PrefixOf(magnitude, unit);
    int decimals = DecimalsFor(step / prefix.factor);
    // "1000.2 Hz" reads better than "1.0002 kHz": a smaller prefix where it saves
    // decimals and keeps the labels to four digits before the point.
    for (const Prefix& smaller : Prefixes) {
        if (smaller.factor >= prefix.factor || decimals <= 1 || !TakesPrefix(unit)) continue;
        if (magnitude / smaller.factor >= 1e4) continue;
        prefix = smaller;
        decimals = DecimalsFor(step / prefix.factor);
        break;
    }
    for (double i = steps.first; i <= steps.last; ++i) {
        const double value = i == 0 ? 0.0 : i * step;
        axis.ticks.push_back({value, Label(value / prefix.factor, decimals, prefix.text, unit)});
    }
    return axis;
}

PlotAxis ElapsedAxis(double seconds, int maxSteps) {
    const double span = std::isfinite(seconds) && seconds > 0 ? seconds : 1;
    const TimeUnit unit = TimeUnitFor(span);
    const double step = NiceStep(span / unit.seconds, maxSteps);
    const int decimals = DecimalsFor(step);
    // A run that ends just short of a tick (596 s of a 10-minute run) is shown up to it.
    const double nextTick = std::ceil(span / unit.seconds / step - Slack) * step * unit.seconds;
    const double end = nextTick - span <= span * NearTick ? nextTick : span;
    PlotAxis axis{0, end, step * unit.seconds, {}};
    const double last = std::floor(end / unit.seconds / step + Slack);
    for (double i = 0; i <= last; ++i) {
        axis.ticks.push_back({i * axis.step, Label(i * step, decimals, "", unit.text)});
    }
    return axis;
}

std::string_view ColumnUnit(std::string_view columnName) {
    const std::size_t open = columnName.rfind('(');
    const std::size_t close = columnName.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return {};
    return columnName.substr(open + 1, close - open - 1);
}

TrendPlotLayout LayOutTrendPlot(const TrendSeries& series, std::size_t column, std::int64_t width,
                                std::int64_t height, std::string_view title) {
    TrendPlotLayout layout;
    layout.width = std::max(width, MinWidth);
    layout.height = std::max(height, MinHeight);
    layout.title = title;
    layout.titleAt = {2 * Margin, Margin};
    const std::int64_t titleRows = title.empty() ? 0 : PlotGlyphRows + LabelGap;
    layout.area = {2 * Margin, 2 * Margin + titleRows, layout.width - 2 * Margin,
                   layout.height - (TimeLabelGap + PlotGlyphRows + Margin)};
    const std::size_t label = std::min(column, ParameterLabelCount - 1);
    const ColumnValues found = ValuesOf(series, label);
    if (!found.any) {
        layout.message = "No measured values logged";
        const PixelBox& area = layout.area;
        layout.messageAt = {(area.left + area.right - PlotTextWidth(layout.message)) / 2,
                            (area.top + area.bottom - PlotTextAscent) / 2};
        return layout;
    }
    const std::int64_t plotRows = layout.area.bottom - layout.area.top;
    layout.values =
        FittingValueAxis(found.low, found.high, ColumnUnit(TrendColumnName(label)), plotRows);
    // The labels' room, but never more than half the picture.
    layout.area.left = std::min(Margin + WidestLabel(layout.values) + LabelGap, layout.width / 2);
    PlaceValueTicks(layout);
    LayOutTime(layout, found.lastSeconds);
    TraceRuns(layout, series, label);
    return layout;
}

}  // namespace wavetrak
