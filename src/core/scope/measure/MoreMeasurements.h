#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"

namespace wavetrak {

// Measurements beside the parameter table, at the same selected scales, as numbers in
// the columns' units (V, s, %, degrees); none where a value cannot be measured.
enum MoreMeasurement : std::size_t {
    DutyCh1,  // share of a period above the 50 % level, %
    TopCh1,   // the level the trace dwells at above the 50 % level, V
    BaseCh1,  // and below it
    AmplitudeCh1,
    OvershootCh1,  // of the maximum over the top, % of the amplitude
    DutyCh2,
    TopCh2,
    BaseCh2,
    AmplitudeCh2,
    OvershootCh2,
    PhaseCh1Ch2,  // of CH2's rising edge after CH1's, degrees of CH1's period, -180..180
    DelayCh1Ch2,  // from CH1's first rising edge to CH2's, s
    Ch1AtX1,      // the trace's volts under the first time cursor
    Ch1AtX2,
    Ch2AtX1,
    Ch2AtX2,
    MoreMeasurementCount
};

using MoreMeasurements = std::array<std::optional<double>, MoreMeasurementCount>;

// Measures the frame as its window shows it: the display's scale selections and cursors.
// A hidden channel has none of its own values, nor the phase and delay.
MoreMeasurements MeasureMore(const TScopeFrame& frame, const ScopeDisplayState& display);

// "CH1 DUTY (%)", ..., "PHASE CH1-CH2 (deg)", "DELAY CH1-CH2 (s)", "CH1 AT X1 (V)", ...
std::string MoreColumnName(std::size_t measurement);
// The value as a table shows it: "50.0%", "1.250V", "-90.0deg", "2.00us"; "???" for none.
std::string MoreMeasurementText(std::size_t measurement, std::optional<double> value);

}  // namespace wavetrak
