#pragma once

#include <cstddef>
#include <optional>

#include "base/ScopeFrame.h"

namespace wavetrak {

// One point of a frame in physical units, for export. A value is missing when its scale
// index lies outside its table (a damaged frame), or for the maths when maths is off.
struct PointValues {
    // From the trigger point, the sample the screen keeps in place when it zooms: before
    // it negative, as the screen's time readouts count.
    std::optional<double> seconds;
    std::optional<double> ch1Volts;  // at the probe tip, from the channel's 0 V level
    std::optional<double> ch2Volts;
    std::optional<double> mathVolts;  // the maths mode applied to the two channels' volts
};

// Whether the frame's maths mode computes a trace.
bool MathIsOn(const TScopeFrame& frame);

// Point index 0..499 of the frame at its own time base and volts per division.
PointValues ValuesAt(const TScopeFrame& frame, std::size_t index);

}  // namespace wavetrak
