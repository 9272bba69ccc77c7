#pragma once

#include <string>

#include "base/ScopeFrame.h"

namespace wavetrak {

// The frame's 500 points as CSV: a header naming the columns and units ("time (s)",
// "CH1 (V)", "CH2 (V)", and "MATH (V)" when maths is on), then one row a point with
// enough digits to give back the double. A missing value is an empty cell.
std::string FrameCsv(const TScopeFrame& frame);

}  // namespace wavetrak
