/*
 * Builds trend logs as text, reads them back, and checks the points or the reason for refusal. The
 * small builders derive their column counts from the header the program writes, so lines keep
 * matching it when further columns are added. Both the present layout and the shorter older one
 * must give the same points. Time stamps are also tested on their own, since the seconds of each
 * point are differences between them.
 */
#include "files/TrendLogReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "TempFolder.h"
#include "scope/trend/TrendLine.h"

namespace wavetrak {
namespace {

// The columns after the time and the table's 18 that a log of today has.
std::size_t FurtherColumns() {
    // Each comma stands before one column after the time, so the comma count less the table's
    // columns leaves the further ones.
    const std::string header = TrendLogHeader();
    return static_cast<std::size_t>(std::count(header.begin(), header.end(), ',')) -
           ParameterLabelCount;
}

// A log's first line as today's program writes it, or as one of before the further
// measurements: the time and the table's 18 columns.
std::string Header(bool older) {
    const std::string header = TrendLogHeader();
    if (!older) return header;
    std::size_t end = 0;
    // The loop runs ParameterLabelCount + 1 times: the first comma follows the time and the last
    // one follows the table's final column, where the header is cut.
    for (std::size_t i = 0; i <= ParameterLabelCount; ++i) end = header.find(',', end + 1);
    return header.substr(0, end);
}

// A line of the log with CH1 P.P and CH2 -WIDTH given, the rest not measured, and as many
// further columns as the header names.
std::string LogLine(const std::string& time, const std::string& peak, const std::string& width,
                    bool older = false) {
    std::string line = time + ',' + peak;
    // With 18 columns this adds 16 commas, and the next line adds one more before the width. That
    // leaves 16 empty fields, so the width lands in column 18.
    for (std::size_t i = 1; i + 1 < ParameterLabelCount; ++i) line += ',';
    line += ',' + width;
    if (!older) line += std::string(FurtherColumns(), ',');
    return line;
}

// Reads the three lines of the log ReadsTheLinesTheLogWrote writes.
void ReadLog(const std::filesystem::path& path) {
    // An assertion that fails here returns only from this helper; the calling test goes on with
    // its next layout.
    const TrendLogRead read = ReadTrendLog(path);
    ASSERT_TRUE(read.series) << read.error;
    const std::vector<TrendSeries::Point>& points = read.series->Points();
    ASSERT_EQ(points.size(), 3u);
    // Seconds count from the first line, across midnight: from 23:59:59.750 to 00:00:01.250 is
    // 1.5.
    EXPECT_DOUBLE_EQ(points[1].seconds, 1.5);
    EXPECT_DOUBLE_EQ(points[2].seconds, 2.25);
    EXPECT_DOUBLE_EQ(points[0].values[CPPCH1], 0.0125);
    EXPECT_DOUBLE_EQ(points[1].values[CWIDMCH2], -0.5);
    // An empty field means not measured and is read as NaN, not as zero.
    EXPECT_TRUE(std::isnan(points[1].values[CPPCH1]));
    EXPECT_TRUE(std::isnan(points[0].values[CFREQCH1]));
}

TEST(TrendLogReader, ReadsTheLinesTheLogWrote) {
    for (const bool older : {false, true}) {
        TempFolder folder;
        const auto path = folder / "trend.csv";
        // The lines end in LF, CRLF and nothing at all, and each form must be accepted.
        std::ofstream(path) << Header(older) << '\n'
                            << LogLine("2024-03-05 23:59:59.750", "0.0125", "0.0005", older) << '\n'
                            << LogLine("2024-03-06 00:00:01.250", "", "-0.5", older) << "\r\n"
                            << LogLine("2024-03-06 00:00:02.000", "3", "", older);  // no line end
        ReadLog(path);
    }
}

TEST(TrendLogReader, ADamagedLogIsRefusedByName) {
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const std::string header = TrendLogHeader() + '\n';
    const std::string good = LogLine("2024-03-05 10:00:00.000", "1", "2") + '\n';
    const Case cases[] = {
        {"empty.csv", "", "is empty"},
        {"other.csv", "time,value\n1,2\n", "is not a trend log"},
        {"header.csv", header, "holds no lines after its header"},
        {"fields.csv", header + good + "2024-03-05 10:00:01.000,1,2\n", "line 3 is damaged"},
        {"number.csv", header + LogLine("2024-03-05 10:00:00.000", "1e3", "") + '\n',
         "line 2 is damaged"},
        {"text.csv", header + good + LogLine("2024-03-05 10:00:00.000", "???", "") + '\n',
         "line 3 is damaged"},
        {"time.csv", header + LogLine("2024-13-05 10:00:00.000", "1", "") + '\n',
         "line 2 is damaged"},
        {"blank.csv", header + good + '\n' + good, "line 3 is damaged"},
        {"long.csv", header + good + std::string(100'000, '7') + '\n', "line 3 is damaged"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const auto path = folder / c.name;
        std::ofstream(path, std::ios::binary) << c.text;
        const TrendLogRead read = ReadTrendLog(path);
        EXPECT_FALSE(read.series) << c.name;
        // The reason must start from the full path, so the user can tell which log was refused.
        EXPECT_NE(read.error.find(path.string() + ": "), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.why), std::string::npos) << read.error;
    }
    EXPECT_NE(ReadTrendLog(folder / "none.csv").error.find("File not found"), std::string::npos);
    EXPECT_FALSE(ReadTrendLog(folder.path()).series);
}

TEST(TrendLogReader, StampsCountMillisecondsAcrossDaysAndYears) {
    const auto at = [](const char* text) { return TrendLogStampMs(text); };
    EXPECT_EQ(at("1970-01-01 00:00:00.000"), 0);
    EXPECT_EQ(at("1970-01-02 00:00:01.250"), 86'401'250);
    // 2024 is a leap year, so 29 February lies between these dates and makes the difference two
    // days.
    EXPECT_EQ(*at("2024-03-01 00:00:00.000") - *at("2024-02-28 00:00:00.000"), 2 * 86'400'000);
    EXPECT_EQ(*at("2025-01-01 00:00:00.000") - *at("2024-12-31 23:59:59.999"), 1);
    // The fourth text has the correct total length, with a digit missing in the month and one too
    // many at the end, so checking the length alone would not be enough.
    for (const char* bad :
         {"2024-03-05 14:07:09", "2024-03-05T14:07:09.250", "2024-03-05 24:00:00.000",
          "2024-3-05 14:07:09.2500", "abcd-03-05 14:07:09.250"}) {
        EXPECT_FALSE(at(bad)) << bad;
    }
}

}  // namespace
}  // namespace wavetrak
