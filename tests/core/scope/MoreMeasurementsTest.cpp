#include "scope/measure/MoreMeasurements.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wavetrak {
namespace {

constexpr std::uint16_t Ground = 177;  // position 175

// 1 V a division (0.04 V a sample unit), 1 ms a division (20 us a point): CH1 a pulse
// train of 100 points a period, high for `high` points from `start`, with one point of
// overshoot on each rising edge; CH2 the same, `lag` points later.
TScopeFrame PulseFrame(std::size_t high, std::size_t lag) {
    TScopeFrame frame = FreshFrame();
    frame.Ch1Pos = frame.Ch2Pos = 175;
    frame.Ch1VoltDiv = frame.Ch2VoltDiv = 8;
    frame.Ch1Probe = frame.Ch2Probe = 0;
    frame.Ch1Off = frame.Ch2Off = 0;
    frame.TimeBase = 17;
    const auto level = [high](std::size_t i) -> std::uint16_t {
        const std::size_t phase = (i + 90) % 100;  // the first rise at point 10
        if (phase == 0) return Ground + 60;
        return phase < high ? Ground + 50 : Ground;
    };
    for (std::size_t i = 0; i < TracePoints; ++i) {
        frame.Ch1Data[i] = level(i);
        frame.Ch2Data[i] = i >= lag ? level(i - lag) : Ground;
    }
    return frame;
}

ScopeDisplayState ShownAsLoaded(const TScopeFrame& frame) {
    ScopeDisplayState display;
    display.Ch1VoltSelection = frame.Ch1VoltDiv;
    display.Ch2VoltSelection = frame.Ch2VoltDiv;
    display.TimeSelection = frame.TimeBase;
    return display;
}

TEST(MoreMeasurements, PulseShapeDutyPhaseAndDelay) {
    const TScopeFrame frame = PulseFrame(30, 25);
    const MoreMeasurements m = MeasureMore(frame, ShownAsLoaded(frame));
    EXPECT_NEAR(*m[DutyCh1], 30.0, 1e-9);
    EXPECT_NEAR(*m[TopCh1], 2.0, 1e-9);  // 50 units
    EXPECT_NEAR(*m[BaseCh1], 0.0, 1e-9);
    EXPECT_NEAR(*m[AmplitudeCh1], 2.0, 1e-9);
    EXPECT_NEAR(*m[OvershootCh1], 20.0, 1e-9);  // 10 units over 50
    EXPECT_NEAR(*m[DelayCh1Ch2], 25 * 20e-6, 1e-12);
    EXPECT_NEAR(*m[PhaseCh1Ch2], 90.0, 1e-9);  // a quarter of the 100-point period
    EXPECT_EQ(MoreMeasurementText(DelayCh1Ch2, m[DelayCh1Ch2]), "500.00us");
    EXPECT_EQ(MoreMeasurementText(DutyCh1, m[DutyCh1]), "30.0%");
    EXPECT_EQ(MoreMeasurementText(PhaseCh1Ch2, std::nullopt), "???");

    // Three quarters late reads as a quarter early.
    const TScopeFrame late = PulseFrame(30, 75);
    EXPECT_NEAR(*MeasureMore(late, ShownAsLoaded(late))[PhaseCh1Ch2], -90.0, 1e-9);
}

TEST(MoreMeasurements, ValuesUnderTheTimeCursors) {
    TScopeFrame frame = PulseFrame(30, 25);
    ScopeDisplayState display = ShownAsLoaded(frame);
    // 30 pixels a division from column 162: x 162 is point 250, x 168 point 260.
    display.Cursors.CursorX1 = 162;
    display.Cursors.CursorX2 = 168;
    const MoreMeasurements m = MeasureMore(frame, display);
    EXPECT_NEAR(*m[Ch1AtX1], 0.0, 1e-9);  // point 250: phase 40, low
    EXPECT_NEAR(*m[Ch1AtX2], 0.0, 1e-9);
    EXPECT_NEAR(*m[Ch2AtX1], 2.0, 1e-9);  // point 225 of CH1's pattern: phase 15, high
    // A cursor beyond the frame's points at a slower selected time base has no value.
    display.TimeSelection = 20;
    display.Cursors.CursorX2 = 311;
    EXPECT_FALSE(MeasureMore(frame, display)[Ch1AtX2]);
}

TEST(MoreMeasurements, HiddenOrDamagedChannelsHaveNone) {
    TScopeFrame frame = PulseFrame(30, 25);
    frame.Ch2Off = 1;
    const MoreMeasurements hidden = MeasureMore(frame, ShownAsLoaded(frame));
    EXPECT_TRUE(hidden[DutyCh1]);
    for (std::size_t m : {DutyCh2, TopCh2, OvershootCh2, PhaseCh1Ch2, DelayCh1Ch2, Ch2AtX1}) {
        EXPECT_FALSE(hidden[m]) << MoreColumnName(m);
    }
    ScopeDisplayState damaged = ShownAsLoaded(frame);
    damaged.Ch1VoltSelection = 11;
    damaged.TimeSelection = NoSelection;
    const MoreMeasurements none = MeasureMore(frame, damaged);
    for (const auto& value : none) EXPECT_FALSE(value);
}

}  // namespace
}  // namespace wavetrak
