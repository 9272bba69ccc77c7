#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/ScopeFrame.h"

namespace wavetrak {

// The parameter table: nine measurements for each channel, in this order.
enum ParameterLabel : std::size_t {
    CPPCH1,
    CRMSCH1,
    CMEANCH1,
    CFREQCH1,
    CRISECH1,
    CFALLCH1,
    CPERIODCH1,
    CWIDPCH1,
    CWIDMCH1,
    CPPCH2,
    CRMSCH2,
    CMEANCH2,
    CFREQCH2,
    CRISECH2,
    CFALLCH2,
    CPERIODCH2,
    CWIDPCH2,
    CWIDMCH2,
    ParameterLabelCount
};

using ParameterLabels = std::array<std::string, ParameterLabelCount>;

// The label names as the window's table knows them ("CPPCH1" ... "CWIDMCH2").
std::string_view ParameterLabelName(std::size_t label);

// Sets PointValid[0..499] of the frame to 1, as the measurement pass always has.
void MarkMeasuredPointsValid(TScopeFrame& frame);

// Measures both channels of the frame with the selected scales (indices into the
// volts- and time-per-division tables; out of range gives "???"). Marks the measured
// points valid.
ParameterLabels MeasureFrame(TScopeFrame& frame, int ch1VoltSelection, int ch2VoltSelection,
                             int timeSelection);

// The points first..last - 1 that a measurement reads; the whole trace by default.
struct MeasuredSpan {
    std::size_t first = 0;
    std::size_t last = TracePoints;
};

struct SpanMeasurements {
    ParameterLabels labels;
    // Per channel (CH1, CH2): fewer than three crossings of the mid level lie in the span,
    // so it holds no whole period. A hidden channel is never short.
    std::array<bool, 2> shortOfPeriod{};
};

// The nine measurements of each channel over the span only, with the rules of
// MeasureFrame (which is this over the whole trace); the frame is not changed. A span
// past the trace is cut to it; an empty span measures its first point.
SpanMeasurements MeasureSpan(const TScopeFrame& frame, int ch1VoltSelection, int ch2VoltSelection,
                             int timeSelection, MeasuredSpan span);

}  // namespace wavetrak
