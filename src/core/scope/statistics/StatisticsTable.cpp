/*
 * Writes numbers as plain decimal text and statistics as CSV lines. PlainNumber picks the decimals
 * from the size of the value and trims what is not needed.
 */
#include "scope/statistics/StatisticsTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wavetrak {
namespace {

constexpr int SignificantDigits = 6;
constexpr int MostDecimals = 15;

void AppendField(std::string& line, std::optional<double> value) {
    line += ',';
    if (value) line += PlainNumber(*value);
}

}  // namespace

std::string PlainNumber(double value) {
    if (!std::isfinite(value)) return {};
    int decimals = 0;
    if (value != 0) {
        const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        // 0.0125 has magnitude -2, so 5 + 2 = 7 decimals give 0.0125000, trimmed below. For
        // 1234567 the count would be -1 and is raised to 0.
        decimals = std::clamp(SignificantDigits - 1 - magnitude, 0, MostDecimals);
    }
    // The largest double has 309 digits before the point, which fit here with a sign.
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string number(text);
    // Without a point the zeros count: 1000 must not become 1.
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
    }
    // A negative value too small for the decimals is trimmed to -0.
    if (number == "-0") number = "0";
    return number;
}

std::string StatisticsCsv(std::span<const StatisticsRow> rows) {
    std::string csv = "measurement,count,last,min,max,mean,sd\n";
    for (const StatisticsRow& row : rows) {
        const RunningStatistics& s = *row.statistics;
        csv += row.measurement;
        csv += ',' + std::to_string(s.Count());
        AppendField(csv, s.Last());
        AppendField(csv, s.Min());
        AppendField(csv, s.Max());
        AppendField(csv, s.Mean());
        AppendField(csv, s.StandardDeviation());
        csv += '\n';
    }
    return csv;
}

}  // namespace wavetrak
