#include "scope/measure/MoreMeasurements.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "scope/frame/FrameTexts.h"
#include "scope/frame/ScaleUnits.h"

namespace wavetrak {
namespace {

// The least share of a half's points the commonest level must hold to be its top or
// base; a trace without flat parts (a sine) has its extreme instead.
constexpr double DwellShare = 0.1;
// The screen's time cursors: 30 pixels a division from the centre column.
constexpr double CursorPixelsPerDivision = 30.0;
// A cursor at this column stands for the middle point of the trace, so one at column 192 lies one
// division later.
constexpr int CursorCentreColumn = 162;

struct ChannelInput {
    const std::array<std::uint16_t, TraceCapacity>* samples;
    std::uint16_t position;
    std::uint8_t probe;
    int voltSelection;
    bool hidden;
};

// A channel's points in volts, and where the trace crosses its 50 % level.
struct ChannelTrace {
    std::vector<double> volts;
    double max = 0, min = 0, mid = 0;
    std::vector<std::size_t> crossings;  // the first three, points equal to mid not switching
    bool firstCrossingRises = false;
    std::vector<double> risingEdges;  // the first two, between points, in points
};

std::optional<double> VoltsPerUnit(const ChannelInput& in) {
    const std::optional<ScaleInUnit> scale = VoltDivInUnit(in.voltSelection);
    if (!scale) return std::nullopt;
    return InBaseUnits(*scale) / LevelsPerDivision * ProbeFactor(in.probe);
}

// Volts and mid must be set and at least one point present. The walk remembers its side, and a
// point equal to mid does not change it: with mid 0, the points -1, 0, 1 make one crossing, at
// index 2. The loop runs on after the third crossing because a trace that starts above has its
// second rising edge at the fourth.
void FindEdges(ChannelTrace& trace) {
    const std::vector<double>& v = trace.volts;
    bool above = v[0] >= trace.mid;
    trace.firstCrossingRises = !above;
    for (std::size_t k = 1; k < v.size(); ++k) {
        const bool switches = above ? v[k] < trace.mid : v[k] > trace.mid;
        if (!switches) continue;
        above = !above;
        if (trace.crossings.size() < 3) trace.crossings.push_back(k);
        if (above && trace.risingEdges.size() < 2) {
            // The point before is at or below mid, the point itself above it.
            const double share = (trace.mid - v[k - 1]) / (v[k] - v[k - 1]);
            // With mid 0, -1 V at point 4 and 3 V at point 5, the share is 0.25 and the edge lies
            // at 4.25.
            trace.risingEdges.push_back(static_cast<double>(k - 1) + share);
        }
    }
}

std::optional<ChannelTrace> TraceOf(const ChannelInput& in) {
    const std::optional<double> perUnit = VoltsPerUnit(in);
    if (in.hidden || !perUnit) return std::nullopt;
    ChannelTrace trace;
    const std::int32_t ground = ChannelGround(in.position);
    trace.volts.resize(TracePoints);
    for (std::size_t i = 0; i < TracePoints; ++i) {
        trace.volts[i] = ((*in.samples)[i] - ground) * *perUnit;
    }
    const auto [low, high] = std::minmax_element(trace.volts.begin(), trace.volts.end());
    trace.min = *low;
    trace.max = *high;
    trace.mid = (trace.max + trace.min) / 2;
    FindEdges(trace);
    return trace;
}

// The commonest value of sorted points, when it holds its share of them.
std::optional<double> Commonest(const std::vector<double>& sorted) {
    std::size_t best = 0, bestRun = 0;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
        if (j - i > bestRun) {
            bestRun = j - i;
            best = i;
        }
        i = j;
    }
    // An empty half ends here, before an element is read. Of 200 points, a run of 19 is too short
    // and one of 20 counts.
    if (bestRun == 0 ||
        static_cast<double>(bestRun) < DwellShare * static_cast<double>(sorted.size()))
        return std::nullopt;
    return sorted[best];
}

// The argument first is the channel's duty entry; offsets from DutyCh1 fit CH2 as well because
// both channels list their five entries in the same order.
void MeasureShape(const ChannelTrace& trace, MoreMeasurements& out, std::size_t first) {
    std::vector<double> upper, lower;
    // Points equal to mid go to the lower half. A flat trace thus has an empty upper half, takes
    // its maximum as top and ends with an amplitude of 0.
    for (double v : trace.volts) (v > trace.mid ? upper : lower).push_back(v);
    std::sort(upper.begin(), upper.end());
    std::sort(lower.begin(), lower.end());
    const double top = Commonest(upper).value_or(trace.max);
    const double base = Commonest(lower).value_or(trace.min);
    out[first + (TopCh1 - DutyCh1)] = top;
    out[first + (BaseCh1 - DutyCh1)] = base;
    out[first + (AmplitudeCh1 - DutyCh1)] = top - base;
    // A flat trace would divide by zero, so its overshoot stays empty. Top 5 V, base 0 V and
    // maximum 5.5 V give 10 %.
    if (top > base) out[first + (OvershootCh1 - DutyCh1)] = 100 * (trace.max - top) / (top - base);
    // Three crossings enclose one whole period. Rising at 10, falling at 35 and rising at 110
    // gives 25 of 100 points, 25 %; if the first crossing falls instead, the high part is the
    // second stretch, 75 %.
    if (trace.crossings.size() == 3) {
        const auto c = trace.crossings;
        const double high =
            static_cast<double>(trace.firstCrossingRises ? c[1] - c[0] : c[2] - c[1]);
        out[first] = 100 * high / static_cast<double>(c[2] - c[0]);
    }
}

std::optional<double> SecondsPerPoint(int timeSelection) {
    const std::optional<ScaleInUnit> scale = TimeDivInUnit(timeSelection);
    if (!scale) return std::nullopt;
    return InBaseUnits(*scale) / PointsPerDivision;
}

// Positive when CH2 rises later. The delay needs one rising edge in each channel, the phase also a
// second one in CH1 for its period.
void MeasureDelay(const ChannelTrace& ch1, const ChannelTrace& ch2, double secondsPerPoint,
                  MoreMeasurements& out) {
    if (ch1.risingEdges.empty() || ch2.risingEdges.empty()) return;
    const double delayPoints = ch2.risingEdges[0] - ch1.risingEdges[0];
    out[DelayCh1Ch2] = delayPoints * secondsPerPoint;
    if (ch1.risingEdges.size() < 2) return;
    const double period = ch1.risingEdges[1] - ch1.risingEdges[0];
    // fmod keeps the delay's sign and leaves less than a full turn, so one correction is enough. A
    // delay of 75 points in a period of 100 gives 270, then -90; exactly -180 becomes 180.
    double phase = std::fmod(360 * delayPoints / period, 360.0);
    if (phase > 180) phase -= 360;
    if (phase <= -180) phase += 360;
    out[PhaseCh1Ch2] = phase;
}

// The point under a time cursor: the cursor's time at the selected time base, on the
// frame's own points (the screen zooms them when the selection differs).
std::optional<std::size_t> PointUnder(std::int32_t x, const TScopeFrame& frame, int timeSelection) {
    // Two time bases meet here: the selection turns pixels into seconds, the frame's own base
    // turns seconds into points. With a selection of twice the frame's time per division, 30
    // pixels cover two divisions of points.
    const std::optional<ScaleInUnit> selected = TimeDivInUnit(timeSelection);
    if (!selected || frame.TimeBase >= TimeBaseTexts().size()) return std::nullopt;
    const double seconds =
        (x - CursorCentreColumn) * InBaseUnits(*selected) / CursorPixelsPerDivision;
    const double point = static_cast<double>(TracePoints / 2) +
                         seconds / (TimePerDivSeconds(frame.TimeBase) / PointsPerDivision);
    const double rounded = std::nearbyint(point);
    // Tested before the cast, since a negative or too large double has no defined conversion to
    // size_t; the negated form turns away NaN too.
    if (!(rounded >= 0 && rounded < static_cast<double>(TracePoints))) return std::nullopt;
    return static_cast<std::size_t>(rounded);
}

void MeasureAtCursors(const std::optional<ChannelTrace>& trace, const TScopeFrame& frame,
                      const ScopeDisplayState& display, MoreMeasurements& out, std::size_t first) {
    if (!trace) return;
    const std::int32_t xs[] = {display.Cursors.CursorX1, display.Cursors.CursorX2};
    for (std::size_t c = 0; c < 2; ++c) {
        if (const auto point = PointUnder(xs[c], frame, display.TimeSelection)) {
            out[first + c] = trace->volts[*point];
        }
    }
}

struct ColumnText {
    std::string_view name;
    std::string_view unit;
    int decimals;
};

// Indexed by MoreMeasurement, so the rows must keep the enum's order. The unit "s" also makes
// MoreMeasurementText choose a scaled time unit.
constexpr std::array<ColumnText, MoreMeasurementCount> Columns{{
    {"CH1 DUTY", "%", 1},
    {"CH1 TOP", "V", 3},
    {"CH1 BASE", "V", 3},
    {"CH1 AMPL.", "V", 3},
    {"CH1 OVERSHOOT", "%", 1},
    {"CH2 DUTY", "%", 1},
    {"CH2 TOP", "V", 3},
    {"CH2 BASE", "V", 3},
    {"CH2 AMPL.", "V", 3},
    {"CH2 OVERSHOOT", "%", 1},
    {"PHASE CH1-CH2", "deg", 1},
    {"DELAY CH1-CH2", "s", 2},
    {"CH1 AT X1", "V", 3},
    {"CH1 AT X2", "V", 3},
    {"CH2 AT X1", "V", 3},
    {"CH2 AT X2", "V", 3},
}};

// Seconds in the unit that keeps them readable: "2.00us".
std::string DurationText(double seconds, int decimals) {
    const double size = std::fabs(seconds);
    if (size < 1e-6) return FixedText(seconds * 1e9, decimals, "ns");
    if (size < 1e-3) return FixedText(seconds * 1e6, decimals, "us");
    if (size < 1) return FixedText(seconds * 1e3, decimals, "ms");
    return FixedText(seconds, decimals, "s");
}

}  // namespace

MoreMeasurements MeasureMore(const TScopeFrame& frame, const ScopeDisplayState& display) {
    MoreMeasurements out;
    const std::optional<ChannelTrace> ch1 = TraceOf({&frame.Ch1Data, frame.Ch1Pos, frame.Ch1Probe,
                                                     display.Ch1VoltSelection, frame.Ch1Off != 0});
    const std::optional<ChannelTrace> ch2 = TraceOf({&frame.Ch2Data, frame.Ch2Pos, frame.Ch2Probe,
                                                     display.Ch2VoltSelection, frame.Ch2Off != 0});
    // Without a valid time selection the delay, phase and cursor values stay empty; duty and the
    // levels remain, since they need no time scale.
    const std::optional<double> secondsPerPoint = SecondsPerPoint(display.TimeSelection);
    if (ch1) MeasureShape(*ch1, out, DutyCh1);
    if (ch2) MeasureShape(*ch2, out, DutyCh2);
    if (secondsPerPoint && ch1 && ch2) {
        MeasureDelay(*ch1, *ch2, *secondsPerPoint, out);
    }
    MeasureAtCursors(ch1, frame, display, out, Ch1AtX1);
    MeasureAtCursors(ch2, frame, display, out, Ch2AtX1);
    return out;
}

std::string MoreColumnName(std::size_t measurement) {
    if (measurement >= Columns.size()) return {};
    const ColumnText& column = Columns[measurement];
    std::string name(column.name);
    return name.append(" (").append(column.unit).append(")");
}

std::string MoreMeasurementText(std::size_t measurement, std::optional<double> value) {
    if (measurement >= Columns.size() || !value || !std::isfinite(*value)) return "???";
    const ColumnText& column = Columns[measurement];
    if (column.unit == "s") return DurationText(*value, column.decimals);
    return FixedText(*value, column.decimals, column.unit);
}

}  // namespace wavetrak
