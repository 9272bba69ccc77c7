#pragma once

#include <string>

#include "base/ScopeFrame.h"

namespace wavetrak {

// The frame's 500 points as CSV: a header naming the columns and units ("time (s)",
// "CH1 (V)", "CH2 (V)", and "MATH (V)" when maths is on), then one row a point with
// enough digits to give back the double. A missing value is an empty cell.
std::string FrameCsv(const TScopeFrame& frame);

// The same with the reference's two channels appended as "REF CH1 (V)" and "REF CH2 (V)":
// their volts at each point's time (the nearest reference point), empty where the
// reference's trace does not reach.
std::string FrameCsv(const TScopeFrame& frame, const TScopeFrame& reference);

}  // namespace wavetrak
