#include "scope/statistics/MeasurementStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "scope/statistics/StatisticsTable.h"
#include "scope/trend/TrendLogStatistics.h"

namespace wavetrak {
namespace {

// The plain two-pass figures the running ones are held against.
struct Reference {
    double min, max, mean, sd;
};

Reference PlainStatistics(const std::vector<double>& values) {
    Reference r{values[0], values[0], 0, 0};
    for (double v : values) {
        r.min = std::min(r.min, v);
        r.max = std::max(r.max, v);
        r.mean += v;
    }
    r.mean /= static_cast<double>(values.size());
    for (double v : values) r.sd += (v - r.mean) * (v - r.mean);
    r.sd = std::sqrt(r.sd / static_cast<double>(values.size() - 1));
    return r;
}

TEST(RunningStatistics, AgreesWithThePlainFiguresOnSeededData) {
    std::mt19937_64 random(20240305);
    for (const double offset : {0.0, 1e6, -3.5e-3}) {
        std::normal_distribution<double> noise(offset, 0.25 + std::fabs(offset) * 1e-6);
        std::vector<double> values;
        RunningStatistics running;
        for (int i = 0; i < 5000; ++i) {
            values.push_back(noise(random));
            running.Add(values.back());
        }
        const Reference r = PlainStatistics(values);
        EXPECT_EQ(running.Count(), 5000u);
        EXPECT_EQ(*running.Last(), values.back());
        EXPECT_EQ(*running.Min(), r.min);
        EXPECT_EQ(*running.Max(), r.max);
        EXPECT_NEAR(*running.Mean(), r.mean, 1e-9 * (1 + std::fabs(r.mean)));
        EXPECT_NEAR(*running.StandardDeviation(), r.sd, 1e-9 * r.sd);
    }
    RunningStatistics one;
    EXPECT_FALSE(one.Mean());
    one.Add(2);
    EXPECT_EQ(*one.Mean(), 2);
    EXPECT_FALSE(one.StandardDeviation());
}

MeasurementReadings Readings(std::optional<double> ch1pp, std::optional<double> ch2pp,
                             std::optional<double> phase) {
    MeasurementReadings readings;
    readings[CPPCH1] = ch1pp;
    readings[CPPCH2] = ch2pp;
    readings[MoreColumn(PhaseCh1Ch2)] = phase;
    return readings;
}

// A change of a channel's scale starts its own columns and the two-channel ones afresh;
// the other channel's go on. A missing reading is not counted.
TEST(MeasurementStatistics, ScaleChangesStartASegment) {
    MeasurementStatistics statistics;
    MeasuredScales scales{8, 8, 17, 0, 0};
    statistics.Add(Readings(1, 2, 10), scales);
    statistics.Add(Readings(3, std::nullopt, 20), scales);
    EXPECT_EQ(statistics.Column(CPPCH1).Count(), 2u);
    EXPECT_EQ(statistics.Column(CPPCH2).Count(), 1u);
    EXPECT_EQ(statistics.Segment(ColumnChannels::Ch1), 1u);

    scales.ch2VoltSelection = 7;
    statistics.Add(Readings(5, 4, 30), scales);
    EXPECT_EQ(*statistics.Column(CPPCH1).Mean(), 3.0);
    EXPECT_EQ(statistics.Column(CPPCH2).Count(), 1u);
    EXPECT_EQ(*statistics.Column(CPPCH2).Mean(), 4.0);
    EXPECT_EQ(statistics.Column(MoreColumn(PhaseCh1Ch2)).Count(), 1u);
    EXPECT_EQ(statistics.Segment(ColumnChannels::Ch1), 1u);
    EXPECT_EQ(statistics.Segment(ColumnChannels::Ch2), 2u);
    EXPECT_EQ(statistics.Segment(ColumnChannels::Both), 2u);

    scales.timeSelection = 16;  // both channels
    statistics.Add(Readings(7, 8, std::nullopt), scales);
    EXPECT_EQ(statistics.Column(CPPCH1).Count(), 1u);
    EXPECT_EQ(statistics.Segment(ColumnChannels::Ch1), 2u);
    EXPECT_EQ(statistics.Column(MoreColumn(PhaseCh1Ch2)).Count(), 0u);
    EXPECT_EQ(statistics.Frames(), 4u);
    statistics.Reset();
    EXPECT_EQ(statistics.Segment(ColumnChannels::Ch1), 0u);
    EXPECT_EQ(statistics.Frames(), 0u);
}

TEST(MeasurementStatistics, FramesOfAHistoryAreMeasuredAsLoaded) {
    std::vector<TScopeFrame> frames(3, FreshFrame());
    for (std::size_t f = 0; f < frames.size(); ++f) {
        TScopeFrame& frame = frames[f];
        frame.Ch1Pos = 175;
        frame.Ch1VoltDiv = 0;  // 2 mV a division: 0.08 mV a unit
        frame.Ch1Off = 0;
        frame.Ch2Off = 1;
        frame.TimeBase = 17;
        for (std::size_t i = 0; i < TracePoints; ++i) {
            frame.Ch1Data[i] = static_cast<std::uint16_t>(177 + (i % 100 < 50 ? 10 * (f + 1) : 0));
        }
    }
    const MeasurementStatistics statistics = StatisticsOfFrames(frames, CursorState{});
    const RunningStatistics& pp = statistics.Column(CPPCH1);
    EXPECT_EQ(pp.Count(), 3u);
    EXPECT_NEAR(*pp.Mean(), 0.0016, 1e-12);  // 10, 20, 30 units
    EXPECT_NEAR(*pp.StandardDeviation(), 0.0008, 1e-12);
    EXPECT_EQ(statistics.Column(CPPCH2).Count(), 0u);
    EXPECT_NEAR(*statistics.Column(MoreColumn(DutyCh1)).Last(), 50.0, 1e-9);

    FrameHistory history(2);  // keeps the last two
    for (const TScopeFrame& frame : frames) history.Push(frame, 0);
    const MeasurementStatistics kept = StatisticsOfHistory(history, CursorState{});
    EXPECT_EQ(kept.Column(CPPCH1).Count(), 2u);
    EXPECT_NEAR(*kept.Column(CPPCH1).Min(), 0.0016, 1e-12);
}

// Older logs of 19 columns and newer ones alike, in chunks cut anywhere; blanks, "???"
// and damaged fields are not counted, nor a line too long to be a log's.
TEST(TrendLogStatistics, ReadsEachColumnOfALog) {
    const std::string log =
        "Time,CH1 P.P (V),CH1 FREQ. (Hz)\r\n"
        "2024-03-05 14:07:09.250,0.0040,250.00\r\n"
        "2024-03-05 14:07:09.350,,???\n"
        "2024-03-05 14:07:09.450,0.0060,x1\n" +
        std::string(TrendLogStatistics::MaxLineBytes + 1, '7') + "\n" +
        "2024-03-05 14:07:09.550,0.0080,1000,99";
    for (std::size_t cut : {std::size_t{1}, std::size_t{7}, log.size()}) {
        TrendLogStatistics statistics;
        for (std::size_t at = 0; at < log.size(); at += cut) {
            statistics.Feed(std::string_view(log).substr(at, cut));
        }
        statistics.Finish();
        EXPECT_EQ(StatisticsCsv(statistics.Rows()),
                  "measurement,count,last,min,max,mean,sd\n"
                  "CH1 P.P (V),3,0.008,0.004,0.008,0.006,0.002\n"
                  "CH1 FREQ. (Hz),2,1000,250,1000,625,530.33\n")
            << cut;
        EXPECT_EQ(statistics.Lines(), 4u);
    }
}

TEST(StatisticsTable, PlainNumbersHaveNoExponent) {
    const std::pair<double, const char*> cases[] = {
        {0.0125, "0.0125"}, {1000, "1000"},       {-2.5e-7, "-0.00000025"},
        {0, "0"},           {1234567, "1234567"}, {2.0 / 3, "0.666667"},
        {-1e-20, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(PlainNumber(value), text) << value;
}

}  // namespace
}  // namespace wavetrak
