#include "files/TrendLogReader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <vector>

#include "files/FileIo.h"
#include "scope/trend/TrendLine.h"

namespace wavetrak {
namespace {

// A line of the log is under 400 characters; anything near this is not one.
constexpr std::size_t MaxLineLength = 2048;

std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Days from 1970-01-01 to the date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const int shifted = month > 2 ? month - 3 : month + 9;
    const std::int64_t dayOfYear = (153 * shifted + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// An empty field is a value not measured; anything else must be a whole plain number.
std::optional<double> FieldValue(std::string_view field) {
    if (field.empty()) return std::numeric_limits<double>::quiet_NaN();
    double value = 0;
    const auto [end, error] =
        std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// The log's time and the table's 18 columns come first; the columns after them (the
// further measurements, a mask's result) are not plotted.
constexpr std::size_t PlottedFields = ParameterLabelCount + 1;

bool IsTrendLogHeader(std::string_view line) {
    const std::string known = TrendLogHeader();
    const std::vector<std::string_view> expected = Fields(known);
    const std::vector<std::string_view> fields = Fields(line);
    return fields.size() >= PlottedFields &&
           std::equal(expected.begin(), expected.begin() + PlottedFields, fields.begin());
}

bool AddLine(std::string_view line, std::size_t fieldCount, TrendSeries& series) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != fieldCount) return false;
    const std::optional<std::int64_t> stamp = TrendLogStampMs(fields[0]);
    if (!stamp) return false;
    TrendSeries::Values values{};
    for (std::size_t i = 0; i < ParameterLabelCount; ++i) {
        const std::optional<double> value = FieldValue(fields[i + 1]);
        if (!value) return false;
        values[i] = *value;
    }
    series.AddValues(*stamp, values);
    return true;
}

// The next line without its line end (a spreadsheet may have written CR LF); none at the
// end of the file or for a line too long.
struct LineRead {
    std::optional<std::string> line;
    bool tooLong = false;
};

LineRead NextLine(std::istream& in) {
    std::array<char, MaxLineLength + 2> buffer{};
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (in.fail()) {
        // getline fails when it filled the buffer, or when it read nothing at the end.
        if (in.gcount() > 0 || !in.eof()) return {std::nullopt, true};
        return {};
    }
    std::string line(buffer.data());
    if (line.size() > MaxLineLength) return {std::nullopt, true};
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return {line};
}

TrendLogRead Refused(const std::filesystem::path& path, std::string_view why) {
    return {std::nullopt, path.string() + ": " + std::string(why)};
}

}  // namespace

std::optional<std::int64_t> TrendLogStampMs(std::string_view text) {
    // "YYYY-MM-DD HH:MM:SS.mmm"
    if (text.size() != 23 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':' || text[19] != '.')
        return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2), milli = Digits(text, 20, 3);
    if (!year || !month || !day || !hour || !minute || !second || !milli) return std::nullopt;
    // A leap second reads as 60.
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 ||
        *second > 60)
        return std::nullopt;
    const std::int64_t days = DaysFromCivil(*year, *month, *day);
    return ((days * 24 + *hour) * 60 + *minute) * 60'000 + *second * 1000 + *milli;
}

TrendLogRead ReadTrendLog(const std::filesystem::path& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return Refused(path, FileErrorText(EISDIR));
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refused(path, FileErrorText(errno));
    const LineRead header = NextLine(in);
    if (header.tooLong || (header.line && !IsTrendLogHeader(*header.line)))
        return Refused(path, "is not a trend log: its first line is not the log's header");
    if (!header.line) return Refused(path, "is empty");
    const std::size_t fieldCount = Fields(*header.line).size();
    TrendSeries series;
    std::uint64_t number = 1;
    for (LineRead read = NextLine(in); read.line || read.tooLong; read = NextLine(in)) {
        ++number;
        if (read.tooLong || !AddLine(*read.line, fieldCount, series))
            return Refused(path, "line " + std::to_string(number) + " is damaged");
    }
    if (in.bad()) return Refused(path, FileErrorText(EIO));
    if (series.Lines() == 0) return Refused(path, "holds no lines after its header");
    return {std::move(series), {}};
}

}  // namespace wavetrak
