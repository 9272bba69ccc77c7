#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "scope/measure/Measurements.h"
#include "scope/measure/MoreMeasurements.h"

namespace wavetrak {

// The trend log's columns after the time and the 18 measurements, which keep their order
// and bytes. This is the one list of them: a new column goes at its end.
enum TrendExtraColumn : std::size_t {
    TrendMaskColumn,  // the mask test's "pass" or "fail"
    TrendExtraColumnCount
};

// A field a column, each empty when the frame has no value for it.
using TrendExtraFields = std::array<std::string, TrendExtraColumnCount>;

// "Mask", ...
std::string_view TrendExtraColumnName(std::size_t column);

// The header of a log with the extra columns: TrendLogHeader() and the names after it.
std::string TrendLogHeaderWithExtras();

// TrendLogLine() and the fields after it, as the header names them.
std::string TrendLogLineWithExtras(std::string_view localTime, const ParameterLabels& labels,
                                   const MoreMeasurements& more, const TrendExtraFields& extras);

}  // namespace wavetrak
