/*
 * Turns the parameter table's text labels into the header and lines of the trend log. TrendValue
 * splits a label into number and unit, checks the number, and has ShiftDecimal move its point
 * within the text; TrendNumber parses that result where a double is needed. The header and the
 * lines both take the labels in order and then the further measurements, so a field and its name
 * share a position.
 */
#include "scope/trend/TrendLine.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "scope/statistics/StatisticsTable.h"

namespace wavetrak {
namespace {

// A label's unit and how far its point moves: with -3, 12.5mV becomes 0.0125.
struct UnitShift {
    std::string_view unit;
    int power;  // of ten, to the column's unit
};

// Longest units first, so "ms" is not read as "s".
constexpr std::array<UnitShift, 9> Units{{
    {"MHz", 6},
    {"KHz", 3},
    {"Hz", 0},
    {"mV", -3},
    {"ns", -9},
    {"us", -6},
    {"ms", -3},
    {"V", 0},
    {"s", 0},
}};

// Runs parallel to ColumnUnits: a name and its unit share an index, in the label order of one
// channel.
constexpr std::array<std::string_view, 9> Headers{"P.P",    "RMS",    "MEAN",   "FREQ.", "RISE T",
                                                  "FALL T", "PERIOD", "+WIDTH", "-WIDTH"};
constexpr std::array<std::string_view, 9> ColumnUnits{"V", "V", "V", "Hz", "s", "s", "s", "s", "s"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with at most one point, after an optional minus; at least one digit.
bool IsPlainNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    bool digit = false, point = false;
    for (char c : text) {
        if (IsDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Empty text, a lone minus and a lone point come here without a digit and are refused.
    return digit;
}

// The decimal number moved by power places of ten, as text, without exponent.
std::string ShiftDecimal(std::string_view number, int power) {
    // The text must have passed IsPlainNumber: front() needs a character, and only one leading
    // minus is handled.
    std::string sign;
    if (number.front() == '-') {
        sign = "-";
        number.remove_prefix(1);
    }
    const std::size_t point = number.find('.');
    std::string digits(number.substr(0, point));
    // Counts the digits left of the point. 12.5 by -3 has digits 125 and goes from 2 to -1.
    long pointAt = static_cast<long>(digits.size());
    if (point != std::string_view::npos) digits.append(number.substr(point + 1));
    pointAt += power;
    if (pointAt <= 0) {
        // Pads until one digit stands before the point: at -1, two zeros make 00125, which splits
        // into 0 and 0125.
        digits.insert(0, static_cast<std::size_t>(1 - pointAt), '0');
        pointAt = 1;
    }
    // Moving past the last digit needs zeros, or the substr for the fraction would throw. 1.5 by 3
    // has digits 15 and the point at 4, so it becomes 1500.
    if (static_cast<std::size_t>(pointAt) > digits.size()) {
        digits.append(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    }
    std::string whole = digits.substr(0, static_cast<std::size_t>(pointAt));
    const std::string fraction = digits.substr(static_cast<std::size_t>(pointAt));
    // No leading zeros in the whole part beyond the last one.
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    std::string text = sign + whole;
    // Zeros at the end of the fraction stay: 12.50mV gives 0.01250.
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

}  // namespace

std::optional<std::string> TrendValue(std::string_view label) {
    for (const UnitShift& u : Units) {
        // The size test passes over a label that is nothing but this unit, so the number is not
        // empty.
        if (label.size() <= u.unit.size() || !label.ends_with(u.unit)) continue;
        const std::string_view number = label.substr(0, label.size() - u.unit.size());
        // The first unit that fits decides. With Hz ahead of MHz, 5MHz would leave 5M and be
        // refused here.
        if (!IsPlainNumber(number)) return std::nullopt;
        return ShiftDecimal(number, u.power);
    }
    return std::nullopt;
}

std::optional<double> TrendNumber(std::string_view label) {
    const std::optional<std::string> value = TrendValue(label);
    if (!value) return std::nullopt;
    return std::strtod(value->c_str(), nullptr);
}

std::string TrendColumnName(std::size_t label) {
    if (label >= ParameterLabelCount) return {};
    // Nine names serve both channels: label 10 is column 1 of the second set, CH2 RMS (V).
    const std::size_t column = label % Headers.size();
    std::string name = label < Headers.size() ? "CH1 " : "CH2 ";
    name.append(Headers[column]);
    name.append(" (");
    name.append(ColumnUnits[column]);
    name.append(")");
    return name;
}

std::string TrendLogHeader() {
    std::string line = "Time";
    for (std::size_t label = 0; label < ParameterLabelCount; ++label) {
        line += ',' + TrendColumnName(label);
    }
    for (std::size_t m = 0; m < MoreMeasurementCount; ++m) line += ',' + MoreColumnName(m);
    return line;
}

std::string TrendLogLine(std::string_view localTime, const ParameterLabels& labels,
                         const MoreMeasurements& more) {
    std::string line(localTime);
    for (const std::string& label : labels) {
        // The comma comes before the test, so a label without a value leaves an empty field and
        // the rest stay aligned.
        line += ',';
        if (const std::optional<std::string> value = TrendValue(label)) line += *value;
    }
    for (const std::optional<double>& value : more) {
        line += ',';
        if (value) line += PlainNumber(*value);
    }
    return line;
}

std::string LocalTimeStamp(std::int64_t unixMs) {
    // Floor division, so a moment before the epoch keeps its milliseconds positive.
    std::int64_t seconds = unixMs / 1000;
    std::int64_t millis = unixMs % 1000;
    // For -1500 the quotient is -1 and the rest -500, corrected to second -2 and 500 ms.
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // A year that does not fit in tm_year makes localtime_r return null.
    if (localtime_r(&time, &local) == nullptr) return {};
    std::array<char, 64> text{};
    const int length =
        std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d.%03d",
                      local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec, static_cast<int>(millis));
    // snprintf returns the length it needed, so a value at or above the size means the text was
    // cut.
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) return {};
    return std::string(text.data(), static_cast<std::size_t>(length));
}

}  // namespace wavetrak
