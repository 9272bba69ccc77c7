#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scope/measure/Measurements.h"
#include "scope/measure/MoreMeasurements.h"

namespace wavetrak {

// A line of the measurement trend log (CSV): the local time of the frame, then the 18
// measurements of the parameter table in its order. Each value is the number the table
// shows, moved to the column's unit (V, Hz or s: the table switches between mV and V,
// Hz and KHz, ns and s as the scales change, a column must not) by shifting its decimal
// point, so no digit is gained or lost. "???" is an empty field. After them come the
// more measurements, each a plain number of six significant digits in its column's unit;
// a log of the first 19 columns alone is an older log, read the same way.

// "Time,CH1 P.P (V),CH1 RMS (V),...,CH2 -WIDTH (s),CH1 DUTY (%),...,CH2 AT X2 (V)"
std::string TrendLogHeader();

// The line for the measurements of one frame, without its line end.
std::string TrendLogLine(std::string_view localTime, const ParameterLabels& labels,
                         const MoreMeasurements& more);

// A label as the number of its column's unit ("12.5mV" -> "0.0125", "1.00KHz" -> "1000");
// none for "???" or a text that is not a number with a known unit.
std::optional<std::string> TrendValue(std::string_view label);
// The same as a number, for plotting.
std::optional<double> TrendNumber(std::string_view label);

// The column names of the 18 measurements, "CH1 P.P (V)" ..., by ParameterLabel.
std::string TrendColumnName(std::size_t label);

// A moment (milliseconds since the epoch) in the local time of this process's time zone
// (TZ), as "2024-03-05 14:07:09.250": sorts as text, and spreadsheets read it.
std::string LocalTimeStamp(std::int64_t unixMs);

}  // namespace wavetrak
