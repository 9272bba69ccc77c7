/*
 * Feeds synthetic square waves to MeasureFrame and compares the label texts it returns.
 * SquareFrame builds the samples from a list of edge positions, and a test may then change the
 * probe, visibility or position fields before measuring. The scales are passed in the call rather
 * than taken from the frame: the CH1 volt index follows the frame and the time base comes last.
 * Many expectations rest on volt index 0, where a sample unit is 0.08 mV, and time base 17, where
 * a point lasts 0.02 ms.
 */
#include "scope/measure/Measurements.h"

#include <gtest/gtest.h>

#include <vector>

namespace wavetrak {
namespace {

// CH1 at position 175 (0 V at sample 177): a square wave that toggles between 0 and
// `height` units above ground at each edge index. CH2 is hidden unless a test shows it.
TScopeFrame SquareFrame(const std::vector<std::size_t>& edges, bool startHigh = false,
                        int height = 50) {
    TScopeFrame frame = FreshFrame();
    frame.Ch2Off = 1;
    bool high = startHigh;
    std::size_t next = 0;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        // Only edges[next] is compared, so the list must ascend without repeats; an index already
        // passed would block those after it. {100, 200, 300} gives 177 up to point 99, 227 for 100
        // to 199, 177 for 200 to 299 and 227 from there on.
        if (next < edges.size() && edges[next] == i) {
            high = !high;
            ++next;
        }
        frame.Ch1Data[i] = static_cast<std::uint16_t>(177 + (high ? height : 0));
    }
    return frame;
}

// Filled by position in the tests, so the member order fixes the order of the texts in each braced
// list.
struct Expected {
    const char *pp, *rms, *mean, *freq, *rise, *fall, *period, *widthPlus, *widthMinus;
};

void ExpectCh1(const ParameterLabels& labels, const Expected& e) {
    EXPECT_EQ(labels[CPPCH1], e.pp);
    EXPECT_EQ(labels[CRMSCH1], e.rms);
    EXPECT_EQ(labels[CMEANCH1], e.mean);
    EXPECT_EQ(labels[CFREQCH1], e.freq);
    EXPECT_EQ(labels[CRISECH1], e.rise);
    EXPECT_EQ(labels[CFALLCH1], e.fall);
    EXPECT_EQ(labels[CPERIODCH1], e.period);
    EXPECT_EQ(labels[CWIDPCH1], e.widthPlus);
    EXPECT_EQ(labels[CWIDMCH1], e.widthMinus);
}

TEST(Measurements, SquareWaveAtOneMillisecondPerDivision) {
    TScopeFrame frame = SquareFrame({100, 200, 300});
    // 50 units of 0.08 mV make 4.0 mV; half the period high gives a mean of 25 units and an RMS of
    // 50 / sqrt(2) = 35.4 units, 2.8 mV. The period runs from edge 100 to edge 300: 200 points, 4
    // ms. Each edge takes a single point step, 0.02 ms.
    ExpectCh1(MeasureFrame(frame, 0, 0, 17), {"4.0mV", "2.8mV", "2.000mV", "250.00Hz", "0.02ms",
                                              "0.02ms", "4.00ms", "2.00ms", "2.00ms"});
}

TEST(Measurements, WidthsFollowThePolarityOfTheFirstCrossing) {
    TScopeFrame rising = SquareFrame({100, 150, 300});
    const ParameterLabels up = MeasureFrame(rising, 0, 0, 17);
    // High for the 50 points from 100 to 150, then low for the 150 up to 300.
    EXPECT_EQ(up[CWIDPCH1], "1.00ms");
    EXPECT_EQ(up[CWIDMCH1], "3.00ms");

    TScopeFrame falling = SquareFrame({100, 150, 300}, /*startHigh=*/true);
    const ParameterLabels down = MeasureFrame(falling, 0, 0, 17);
    EXPECT_EQ(down[CWIDPCH1], "3.00ms");
    EXPECT_EQ(down[CWIDMCH1], "1.00ms");
}

TEST(Measurements, TimeScalesAndFrequencyUnits) {
    struct Case {
        std::vector<std::size_t> edges;
        int timeBase;
        const char *period, *freq;
    };
    // The period is the distance from the first to the third edge times the duration of a point.
    // In the last case 480 points of 0.1 s give 48 s, and 1/48 Hz prints as 0.02Hz.
    const Case cases[] = {
        {{100, 150, 200}, 6, "0.50us", "2.00MHz"},     // 0.25 us/div: 0.005 us a point
        {{100, 125, 150}, 17, "1.00ms", "1000.00Hz"},  // exactly 1000 Hz stays in Hz
        {{100, 125, 150}, 8, "1.00us", "1000.00KHz"},  // exactly 1 MHz stays in KHz
        {{10, 260, 490}, 28, "48.00s", "0.02Hz"},
    };
    for (const Case& c : cases) {
        TScopeFrame frame = SquareFrame(c.edges);
        const ParameterLabels labels = MeasureFrame(frame, 0, 0, c.timeBase);
        EXPECT_EQ(labels[CPERIODCH1], c.period) << c.timeBase;
        EXPECT_EQ(labels[CFREQCH1], c.freq) << c.timeBase;
    }
}

TEST(Measurements, ProbeScalesVoltagesWithoutChangingTheUnit) {
    TScopeFrame frame = SquareFrame({100, 200, 300}, false, 45);
    frame.Ch1Probe = 1;
    const ParameterLabels labels = MeasureFrame(frame, 4, 0, 17);  // 50 mV/div: 2 mV a unit
    // 45 units of 2 mV are 90 mV, and probe index 1 multiplies by ten. The unit follows the volt
    // index, so even 900 mV stays in mV.
    EXPECT_EQ(labels[CPPCH1], "900.0mV");
    EXPECT_EQ(labels[CMEANCH1], "450.000mV");
    frame.Ch1Probe = 0;
    EXPECT_EQ(MeasureFrame(frame, 4, 0, 17)[CPPCH1], "90.0mV");
    // At index 8 a unit is 0.04 V, so 45 units read 1.8 V.
    EXPECT_EQ(MeasureFrame(frame, 8, 0, 17)[CPPCH1], "1.8V");
}

TEST(Measurements, WhatCannotBeMeasuredStaysUnknown) {
    // Peak to peak needs no crossings, so it is known even where all the timed values and those
    // averaged over a period are not.
    const Expected onlyPp{"4.0mV", "???", "???", "???", "???", "???", "???", "???", "???"};
    TScopeFrame twoCrossings = SquareFrame({100, 200});
    // A period needs a third crossing; with only two, rise and fall stay unknown as well.
    ExpectCh1(MeasureFrame(twoCrossings, 0, 0, 17), onlyPp);

    TScopeFrame flat = SquareFrame({});
    ExpectCh1(MeasureFrame(flat, 0, 0, 17),
              {"0.0mV", "???", "???", "???", "???", "???", "???", "???", "???"});

    // The only low point of the rising edge is point 0, which counts as "not found".
    TScopeFrame riseAtZero = SquareFrame({1});
    ExpectCh1(MeasureFrame(riseAtZero, 0, 0, 17), onlyPp);

    // One falling edge: fall time only.
    TScopeFrame oneFall = SquareFrame({250}, /*startHigh=*/true);
    EXPECT_EQ(MeasureFrame(oneFall, 0, 0, 17)[CFALLCH1], "0.02ms");
}

TEST(Measurements, HiddenChannelShowsNothingWhileTheOtherIsMeasured) {
    TScopeFrame frame = SquareFrame({100, 200, 300});
    frame.Ch2Off = 0;
    frame.Ch2Data = frame.Ch1Data;
    // CH2 needs the same position as CH1 so that the copied samples lie on the same ground.
    frame.Ch2Pos = 175;
    frame.Ch1Off = 1;
    const ParameterLabels labels = MeasureFrame(frame, 0, 0, 17);
    // Relies on the CH1 labels being consecutive, from CPPCH1 to CWIDMCH1.
    for (std::size_t i = CPPCH1; i <= CWIDMCH1; ++i) EXPECT_EQ(labels[i], "???");
    EXPECT_EQ(labels[CPPCH2], "4.0mV");
    EXPECT_EQ(labels[CPERIODCH2], "4.00ms");
}

TEST(Measurements, ScalesOutsideTheTablesGiveUnknown) {
    TScopeFrame frame = SquareFrame({100, 200, 300});
    frame.Ch1Probe = 4;  // a damaged probe index counts as x1, as everywhere
    const ParameterLabels badProbe = MeasureFrame(frame, 0, 0, 17);
    EXPECT_EQ(badProbe[CPPCH1], "4.0mV");
    EXPECT_EQ(badProbe[CPERIODCH1], "4.00ms");
    frame.Ch1Probe = 0;
    // Volt index 11 and time base 29 both lie just past their tables, which blanks voltage and
    // time labels alike.
    const ParameterLabels badTime = MeasureFrame(frame, 11, 0, 29);
    for (std::size_t i = CPPCH1; i <= CWIDMCH1; ++i) EXPECT_EQ(badTime[i], "???");
    EXPECT_EQ(MeasureFrame(frame, -1, 0, 17)[CPPCH1], "???");
}

TEST(Measurements, GroundAndValidityOfWildFrames) {
    TScopeFrame frame = SquareFrame({100, 200, 300});
    // MeasureFrame is expected to overwrite the first TracePoints flags with 1 and leave the entry
    // after them alone; 7 makes either visible.
    frame.PointValid.fill(7);
    frame.Ch1Pos = 60000;  // ground clamps to 0: the samples are taken as they are
    const ParameterLabels labels = MeasureFrame(frame, 0, 0, 17);
    EXPECT_EQ(labels[CPPCH1], "4.0mV");
    // 202 units of 0.08 mV are 16.16 mV. Peak to peak is a difference, so the moved ground leaves
    // it at 4.0 mV.
    EXPECT_EQ(labels[CMEANCH1], "16.160mV");  // (177 + 227) / 2 units over one period
    for (std::size_t i = 0; i < TracePoints; ++i) ASSERT_EQ(frame.PointValid[i], 1);
    EXPECT_EQ(frame.PointValid[TracePoints], 7);
}

}  // namespace
}  // namespace wavetrak
