#include "scope/measure/Measurements.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "scope/frame/FrameTexts.h"
#include "scope/frame/ScaleUnits.h"

namespace wavetrak {
namespace {

// A display unit with its length in picoseconds, so one ms is 1000000000.
struct TimeUnit {
    std::int64_t picoseconds;
    std::string_view text;
};

// The scales one channel is measured with; a missing one leaves its rows at "???".
struct Scales {
    std::optional<double> voltsPerUnit;  // a sample unit's value times the probe factor
    std::string_view voltUnit;
    // Time per point in picoseconds: integral, so periods and the frequency unit limits
    // come out exact.
    std::optional<std::int64_t> pointPicoseconds;
    TimeUnit timeUnit{1, ""};
};

// Volts and time are looked up independently: a damaged time selector still leaves the voltage
// rows measurable, and the other way round.
Scales ScalesFor(int voltSelection, std::uint8_t probe, int timeSelection) {
    Scales scales;
    const auto voltDiv = VoltDivInUnit(voltSelection);
    if (voltDiv) {
        scales.voltsPerUnit = voltDiv->value / LevelsPerDivision * ProbeFactor(probe);
        scales.voltUnit = voltDiv->unit;
    }
    if (const auto timeDiv = TimeDivInUnit(timeSelection)) {
        // Rounding removes the tiny error of the floating-point unit factor, so that later period
        // arithmetic is on whole picoseconds.
        scales.timeUnit = {std::llround(UnitFactor(timeDiv->unit) * 1e12), timeDiv->unit};
        scales.pointPicoseconds = std::llround(
            timeDiv->value * static_cast<double>(scales.timeUnit.picoseconds) / PointsPerDivision);
    }
    return scales;
}

// One channel's samples relative to its 0 V level, and what one pass over the measured
// points first..last - 1 finds.
struct ChannelScan {
    std::size_t first = 0;
    std::size_t last = TracePoints;
    std::array<std::int32_t, TracePoints> d{};
    // The extremes start crossed over, so the first sample within -5000..5000 replaces both.
    std::int32_t max = -5000;
    std::int32_t min = 5000;
    double mid = 0, high = 0, low = 0;
    bool firstCrossingRises = false;
    // Indices of the first point on the new side of mid, ascending; entries 0 and 2 enclose one
    // period.
    std::vector<std::size_t> crossings;  // at most three
};

void CentreOnGround(const std::array<std::uint16_t, TraceCapacity>& samples, std::uint16_t position,
                    ChannelScan& scan) {
    const std::int32_t ground = ChannelGround(position);
    for (std::size_t i = scan.first; i < scan.last; ++i) {
        scan.d[i] = samples[i] - ground;
        scan.max = std::max(scan.max, scan.d[i]);
        scan.min = std::min(scan.min, scan.d[i]);
    }
}

// The 50 % level and the 90 % and 10 % points of the range.
void SetLevels(ChannelScan& scan) {
    // For samples from 0 to 100, mid is 50, high is 90 and low is 10.
    scan.mid = (scan.max + scan.min) * 0.5;
    scan.high = scan.mid + 0.8 * (scan.max - scan.mid);
    scan.low = scan.mid - 0.8 * (scan.mid - scan.min);
}

// Points equal to mid never switch sides; only the first three crossings are kept.
void FindCrossings(ChannelScan& scan) {
    // A first point exactly at mid counts as above. Samples 0, 100, 100, 0, 0, 100 cross at
    // indices 1, 3 and 5, the first one rising. A flat trace equals its mid throughout and has no
    // crossing.
    bool above = scan.d[scan.first] >= scan.mid;
    scan.firstCrossingRises = !above;
    for (std::size_t k = scan.first + 1; k < scan.last; ++k) {
        const bool switches = above ? scan.d[k] < scan.mid : scan.d[k] > scan.mid;
        if (!switches) continue;
        above = !above;
        if (scan.crossings.size() < 3) scan.crossings.push_back(k);
    }
}

// The order is fixed: the levels need the extremes, and the crossings need mid. The span must hold
// at least one point, since FindCrossings reads the first; MeasureSpan sees to that.
ChannelScan ScanChannel(const std::array<std::uint16_t, TraceCapacity>& samples,
                        std::uint16_t position, MeasuredSpan span) {
    ChannelScan scan;
    scan.first = span.first;
    scan.last = span.last;
    CentreOnGround(samples, position, scan);
    SetLevels(scan);
    FindCrossings(scan);
    return scan;
}

// Needs pointPicoseconds to be set; the callers check it first.
std::string Duration(std::int64_t points, const Scales& scales) {
    const auto picoseconds = static_cast<double>(points * *scales.pointPicoseconds);
    return FixedText(picoseconds / static_cast<double>(scales.timeUnit.picoseconds), 2,
                     scales.timeUnit.text);
}

std::string Frequency(std::int64_t points, const Scales& scales) {
    // Crossings lie at distinct points, so a period covers at least two points. A period of
    // exactly 1000000 ps still reads as 1000 KHz; one of 999999 ps is shown in MHz.
    const std::int64_t period = points * *scales.pointPicoseconds;
    const double hertz = 1e12 / static_cast<double>(period);
    // The unit changes only above each limit: compared on the exact period.
    if (period < 1000000) return FixedText(hertz * 0.000001, 2, "MHz");
    if (period < 1000000000) return FixedText(hertz * 0.001, 2, "KHz");
    return FixedText(hertz, 2, "Hz");
}

// The first measured point stands for "not found", so an edge whose only low point is
// that point is not timed.
std::optional<std::int64_t> RiseTimePoints(const ChannelScan& scan) {
    const std::size_t none = scan.first;
    std::size_t a = none, b = none;
    for (std::size_t i = scan.first; i < scan.last; ++i) {
        // The start moves along to the last low point before the first high one, then both stay
        // put. With low 10 and high 90, samples 0, 0, 50, 100 from index 0 give a = 1 and b = 3, a
        // rise of 2 points.
        if (scan.d[i] < scan.low && b == none) a = i;
        if (scan.d[i] > scan.high && a != none && b == none) b = i;
    }
    if (a == none || b == none) return std::nullopt;
    return static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a);
}

// Mirror of the rise: from the last high point to the first low one after it. Samples 100, 100,
// 50, 0 give 1 and 3, so 2 points.
std::optional<std::int64_t> FallTimePoints(const ChannelScan& scan) {
    const std::size_t none = scan.first;
    std::size_t a = none, b = none;
    for (std::size_t i = scan.first; i < scan.last; ++i) {
        if (scan.d[i] < scan.low && a != none && b == none) b = i;
        if (scan.d[i] > scan.high && b == none) a = i;
    }
    if (a == none || b == none) return std::nullopt;
    return static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a);
}

struct ChannelLabels {
    std::string pp, rms, mean, freq, rise, fall, period, widthPlus, widthMinus;
};

// Call only with three crossings, as entries 0 and 2 are read unchecked.
void MeasurePeriod(const ChannelScan& scan, const Scales& scales, ChannelLabels& out) {
    const std::size_t c0 = scan.crossings[0], c2 = scan.crossings[2];
    if (scales.voltsPerUnit) {
        const double k = *scales.voltsPerUnit;
        const double m = static_cast<double>(std::max<std::size_t>(c2 - c0, 1));
        double sum = 0, sumOfSquares = 0;
        // The closing crossing is left out because it already belongs to the next period. Four
        // points 0, 0, 100, 100 give a mean of 50 and an RMS of about 70.7 sample units, before
        // scaling.
        for (std::size_t i = c0; i < c2; ++i) {
            sum += scan.d[i] * k;
            // Squared in 64 bits, as a 16-bit sample's square can exceed a signed 32-bit integer.
            sumOfSquares += static_cast<double>(std::int64_t{scan.d[i]} * scan.d[i]) * k * k;
        }
        out.mean = FixedText(sum / m, 3, scales.voltUnit);
        out.rms = FixedText(std::sqrt(sumOfSquares / m), 1, scales.voltUnit);
    }
    if (scales.pointPicoseconds) {
        const auto periodPoints = static_cast<std::int64_t>(c2 - c0);
        out.freq = Frequency(periodPoints, scales);
        out.period = Duration(periodPoints, scales);
    }
}

// An edge needs no full period, so this also serves a trace that shows a single step.
void MeasureEdges(const ChannelScan& scan, const Scales& scales, ChannelLabels& out) {
    if (!scales.pointPicoseconds) return;
    if (auto rise = RiseTimePoints(scan)) out.rise = Duration(*rise, scales);
    if (auto fall = FallTimePoints(scan)) out.fall = Duration(*fall, scales);
}

// The signal is above mid from a rising crossing to the next one.
void MeasureWidths(const ChannelScan& scan, const Scales& scales, ChannelLabels& out) {
    if (!scales.pointPicoseconds) return;
    // Crossings at 10, 30 and 70 with the first rising give a positive width of 20 points and a
    // negative one of 40.
    const auto first = static_cast<std::int64_t>(scan.crossings[1] - scan.crossings[0]);
    const auto second = static_cast<std::int64_t>(scan.crossings[2] - scan.crossings[1]);
    out.widthPlus = Duration(scan.firstCrossingRises ? first : second, scales);
    out.widthMinus = Duration(scan.firstCrossingRises ? second : first, scales);
}

// A hidden channel's rows read "???" whatever its samples, so it is not scanned.
ChannelLabels MeasureChannel(const std::array<std::uint16_t, TraceCapacity>& samples,
                             std::uint16_t position, const Scales& scales, bool hidden,
                             MeasuredSpan span, bool* shortOfPeriod) {
    ChannelLabels out{"???", "???", "???", "???", "???", "???", "???", "???", "???"};
    if (hidden) return out;
    const ChannelScan scan = ScanChannel(samples, position, span);
    *shortOfPeriod = scan.crossings.size() < 3;
    // Peak to peak needs no crossing, so it is filled for a flat or partial trace too.
    if (scales.voltsPerUnit) {
        out.pp =
            FixedText(std::abs(scan.max - scan.min) * *scales.voltsPerUnit, 1, scales.voltUnit);
    }
    const std::size_t n = scan.crossings.size();
    if (n <= 1) {
        MeasureEdges(scan, scales, out);
    } else if (n == 3) {
        MeasurePeriod(scan, scales, out);
        MeasureEdges(scan, scales, out);
        MeasureWidths(scan, scales, out);
    }
    return out;
}

// The order of the list is the order of the label table within a channel, the same as in
// ParameterLabelName; change them together.
void Store(const ChannelLabels& in, ParameterLabels& labels, std::size_t first) {
    const std::string* values[] = {&in.pp,   &in.rms,    &in.mean,      &in.freq,      &in.rise,
                                   &in.fall, &in.period, &in.widthPlus, &in.widthMinus};
    for (std::size_t i = 0; i < 9; ++i) labels[first + i] = *values[i];
}

}  // namespace

std::string_view ParameterLabelName(std::size_t label) {
    static constexpr std::array<std::string_view, ParameterLabelCount> Names{
        "CPPCH1",     "CRMSCH1",  "CMEANCH1", "CFREQCH1",   "CRISECH1", "CFALLCH1",
        "CPERIODCH1", "CWIDPCH1", "CWIDMCH1", "CPPCH2",     "CRMSCH2",  "CMEANCH2",
        "CFREQCH2",   "CRISECH2", "CFALLCH2", "CPERIODCH2", "CWIDPCH2", "CWIDMCH2"};
    return label < Names.size() ? Names[label] : std::string_view("???");
}

void MarkMeasuredPointsValid(TScopeFrame& frame) {
    // Entries beyond TracePoints keep their marks.
    std::fill_n(frame.PointValid.begin(), TracePoints, std::int16_t{1});
}

// Takes the frame as writable for the validity marks alone; the measuring itself leaves it
// unchanged.
ParameterLabels MeasureFrame(TScopeFrame& frame, int ch1VoltSelection, int ch2VoltSelection,
                             int timeSelection) {
    MarkMeasuredPointsValid(frame);
    return MeasureSpan(frame, ch1VoltSelection, ch2VoltSelection, timeSelection, MeasuredSpan{})
        .labels;
}

SpanMeasurements MeasureSpan(const TScopeFrame& frame, int ch1VoltSelection, int ch2VoltSelection,
                             int timeSelection, MeasuredSpan span) {
    // The end is limited first because the start is then limited by it: 90..40 becomes the single
    // point 39. The test for 0 keeps last - 1 from wrapping.
    span.last = std::min(span.last, TracePoints);
    span.first = std::min(span.first, span.last == 0 ? 0 : span.last - 1);
    SpanMeasurements result;
    if (span.last == 0) return result;
    // A hidden channel keeps false here, since MeasureChannel returns before it writes the flag.
    bool shortOfPeriod[2] = {false, false};
    Store(MeasureChannel(frame.Ch1Data, frame.Ch1Pos,
                         ScalesFor(ch1VoltSelection, frame.Ch1Probe, timeSelection),
                         frame.Ch1Off != 0, span, &shortOfPeriod[0]),
          result.labels, CPPCH1);
    Store(MeasureChannel(frame.Ch2Data, frame.Ch2Pos,
                         ScalesFor(ch2VoltSelection, frame.Ch2Probe, timeSelection),
                         frame.Ch2Off != 0, span, &shortOfPeriod[1]),
          result.labels, CPPCH2);
    result.shortOfPeriod = {shortOfPeriod[0], shortOfPeriod[1]};
    return result;
}

}  // namespace wavetrak
