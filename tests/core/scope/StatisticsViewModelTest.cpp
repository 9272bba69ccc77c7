#include "scope/view/StatisticsViewModel.h"

#include <gtest/gtest.h>

namespace wavetrak {
namespace {

MeasurementReadings Readings(std::optional<double> ch1pp, std::optional<double> ch2duty) {
    MeasurementReadings readings;
    readings[CPPCH1] = ch1pp;
    readings[MoreColumn(DutyCh2)] = ch2duty;
    return readings;
}

constexpr MeasuredScales Scales{8, 8, 17, 0, 0};

// A table of CH1's peak-to-peak readings and CH2's duty cycle: its rows, the "???" left
// out of the count, the reset, and the note of a new segment after a scale change.
TEST(StatisticsViewModel, TableOfTheRunSinceItsStartOrReset) {
    StatisticsViewModel strip;
    FrameHistory history(4);
    EXPECT_TRUE(strip.Show(true, true, history, {}));
    EXPECT_TRUE(strip.FrameMeasured(Readings(1, 40), Scales));
    EXPECT_TRUE(strip.FrameMeasured(Readings(3, std::nullopt), Scales));

    StatisticsTableTexts table = strip.Table(StatisticsSet::Parameters);
    EXPECT_EQ(table.headers[0], "P.P");
    EXPECT_EQ(table.rowNames[5], "\u03c3");
    const std::array<std::string, 6> pp{"2", "3.000V", "1.000V", "3.000V", "2.000V", "1.414V"};
    for (std::size_t row = 0; row < pp.size(); ++row) EXPECT_EQ(table.cells[row][0], pp[row]);
    EXPECT_EQ(table.cells[6][0], "0");    // CH2's P.P: nothing counted
    EXPECT_EQ(table.cells[7][0], "???");  // so nothing to show
    EXPECT_EQ(table.note, "Since RUN or Reset: 2 frames");

    table = strip.Table(StatisticsSet::More);
    EXPECT_EQ(table.headers[0], "DUTY");
    EXPECT_EQ(table.cells[6][0], "1");  // CH2's duty: the "???" not counted
    EXPECT_EQ(table.cells[6][7], "");   // no phase on CH2's rows

    MeasuredScales other = Scales;
    other.ch1VoltSelection = 7;
    strip.FrameMeasured(Readings(5, 50), other);
    table = strip.Table(StatisticsSet::Parameters);
    EXPECT_EQ(table.cells[0][0], "1");
    EXPECT_EQ(table.note, "Since RUN or Reset: 3 frames; CH1 segment 2 since a scale change");

    EXPECT_TRUE(strip.Reset());
    EXPECT_EQ(strip.Table(StatisticsSet::Parameters).cells[0][0], "0");
    strip.FrameMeasured(Readings(5, 50), other);
    EXPECT_TRUE(strip.RunStarted());
    EXPECT_EQ(strip.Statistics().Frames(), 0u);
}

// Stopped, the strip shows the history's frames, measured once it is shown; with no
// history it keeps the run's figures.
TEST(StatisticsViewModel, StoppedShowsTheHistorysFrames) {
    StatisticsViewModel strip;
    FrameHistory history(4);
    TScopeFrame frame = FreshFrame();
    frame.Ch1Off = 0;
    frame.Ch2Off = 1;
    for (std::size_t i = 0; i < TracePoints; ++i)
        frame.Ch1Data[i] = static_cast<std::uint16_t>(i % 100 < 50 ? 187 : 177);
    for (int n = 0; n < 3; ++n) strip.FrameMeasured(Readings(1, 40), Scales);

    EXPECT_FALSE(strip.Stopped(history, {}));  // no history: the run's figures stay
    EXPECT_EQ(strip.Statistics().Frames(), 3u);

    history.Push(frame, 0);
    history.Push(frame, 1);
    EXPECT_FALSE(strip.Stopped(history, {}));  // hidden: measured when shown
    EXPECT_EQ(strip.Statistics().Frames(), 3u);
    EXPECT_TRUE(strip.Show(true, false, history, {}));
    EXPECT_EQ(strip.Statistics().Frames(), 2u);
    EXPECT_EQ(strip.Table(StatisticsSet::Parameters).note, "History: 2 frames");

    // The next run's first frame starts from nothing.
    strip.FrameMeasured(Readings(1, 40), Scales);
    EXPECT_EQ(strip.Statistics().Frames(), 1u);
}

}  // namespace
}  // namespace wavetrak
