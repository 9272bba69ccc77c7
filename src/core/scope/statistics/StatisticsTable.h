#pragma once

#include <span>
#include <string>

#include "scope/statistics/RunningStatistics.h"

namespace wavetrak {

// A row of the statistics table: what was measured and its statistics.
struct StatisticsRow {
    std::string measurement;
    const RunningStatistics* statistics;
};

// "measurement,count,last,min,max,mean,sd", then a line a row; a value that is not
// known yet (nothing counted, or one value for the deviation) is an empty field.
std::string StatisticsCsv(std::span<const StatisticsRow> rows);

// A number as the logs and tables write it: up to six significant digits, never an
// exponent, no trailing zeros ("0.0125", "1000", "-0.0000002").
std::string PlainNumber(double value);

}  // namespace wavetrak
