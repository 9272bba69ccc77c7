#include "scope/gate/MeasurementGate.h"

#include <gtest/gtest.h>

#include "scope/persistence/PersistenceMap.h"

namespace wavetrak {
namespace {

// CH1 a square of 100 points a period (two divisions) from point 0 up to `until`, then
// a faster, taller one; CH2 hidden. 1 V/div, 1 ms/div.
TScopeFrame SquareUntil(std::size_t until) {
    TScopeFrame frame = FreshFrame();
    frame.Ch1VoltDiv = 8;
    frame.TimeBase = 17;
    frame.HorzPos = 131;
    frame.Ch2Off = 1;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const bool slow = i < until;
        const bool high = slow ? (i + 25) / 50 % 2 == 1 : i / 7 % 2 == 1;
        frame.Ch1Data[i] = static_cast<std::uint16_t>(177 + (high ? (slow ? 50 : 90) : 0));
    }
    return frame;
}

TEST(MeasurementGate, CursorColumnsBecomeTheSamplesTheyShow) {
    const TScopeFrame frame = SquareUntil(TracePoints);
    ScopeDisplayState state = DisplayAtOwnScales(frame);
    struct Case {
        std::int32_t x1, x2;
        std::size_t first, last;
    } cases[] = {{12, 311, 0, 500},
                 {311, 12, 0, 500},
                 {0, 400, 0, 500},
                 {162, 162, 250, 251},
                 {42, 72, 50, 101}};
    for (const Case& c : cases) {
        const MeasuredSpan span = GateSpan(c.x1, c.x2, frame, state);
        EXPECT_EQ(span.first, c.first) << c.x1 << ".." << c.x2;
        EXPECT_EQ(span.last, c.last) << c.x1 << ".." << c.x2;
    }
    // Zoomed in twice about the centre: the whole screen shows the centre half.
    state.TimeSelection = 16;
    const MeasuredSpan zoomed = GateSpan(12, 311, frame, state);
    EXPECT_EQ(zoomed.first, 125u);
    EXPECT_EQ(zoomed.last, 375u);
}

TEST(MeasurementGate, MeasuresTheGateAsAFrameOfThatSignalAlone) {
    TScopeFrame clean = SquareUntil(TracePoints);
    const ScopeDisplayState state = DisplayAtOwnScales(clean);
    const ParameterLabels whole = MeasureFrame(clean, 8, 8, 17);
    const TScopeFrame mixed = SquareUntil(260);
    const ParameterLabels gated =
        MeasureGate(mixed, state, GateColumnOfDivision(0), GateColumnOfDivision(5));
    for (std::size_t label : {CPPCH1, CRMSCH1, CMEANCH1, CFREQCH1, CRISECH1, CFALLCH1, CPERIODCH1,
                              CWIDPCH1, CWIDMCH1}) {
        EXPECT_EQ(gated[label], whole[label]) << ParameterLabelName(label);
    }
    EXPECT_EQ(gated[CFREQCH1], "500.00Hz");
    // Over the whole screen the taller signal is measured too.
    EXPECT_NE(MeasureGate(mixed, state, 12, 311)[CPPCH1], whole[CPPCH1]);
}

TEST(MeasurementGate, LessThanOnePeriodSaysSoInsteadOfANumber) {
    const TScopeFrame frame = SquareUntil(TracePoints);
    const ScopeDisplayState state = DisplayAtOwnScales(frame);
    // Less than one division: one edge at most.
    const ParameterLabels labels =
        MeasureGate(frame, state, GateColumnOfDivision(0.2), GateColumnOfDivision(0.9));
    for (std::size_t label : {CRMSCH1, CMEANCH1, CFREQCH1, CPERIODCH1, CWIDPCH1, CWIDMCH1}) {
        EXPECT_EQ(labels[label], GateShortOfPeriodText) << ParameterLabelName(label);
    }
    EXPECT_EQ(labels[CPPCH1], "2.0V");
    // A hidden channel keeps "???".
    EXPECT_EQ(labels[CFREQCH2], "???");
}

TEST(MeasurementGate, ShadingLiesUnderTheGraticuleAndTraces) {
    ScopeRaster raster;
    raster.SetPixel(50, 100, 0x123456);
    DrawGateShading(60, 40, raster);
    EXPECT_EQ(raster.Pixel(50, 100), 0x123456u);
    EXPECT_EQ(raster.Pixel(40, 10), GateShadeColor);
    EXPECT_EQ(raster.Pixel(60, 249), GateShadeColor);
    EXPECT_EQ(raster.Pixel(61, 100), BlackColor);
    EXPECT_EQ(raster.Pixel(50, 250), BlackColor);
}

}  // namespace
}  // namespace wavetrak
