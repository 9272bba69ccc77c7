#include "scope/frame/PointValues.h"

#include <gtest/gtest.h>

#include "scope/frame/ScaleUnits.h"
#include "scope/maths/ChannelMaths.h"
#include "scope/measure/Measurements.h"

namespace wavetrak {
namespace {

TEST(PointValues, VoltsFromEachChannelsGroundWithScaleAndProbe) {
    TScopeFrame frame = FreshFrame();  // CH1 at 175 (0 V at 177), CH2 at 275 (0 V at 77)
    frame.TimeBase = 17;               // 1 ms/div: 20 us a point
    frame.Ch1Data[10] = 202;
    frame.Ch2VoltDiv = 8;  // 1 V/div, x10: 0.4 V a level
    frame.Ch2Probe = 1;
    frame.Ch2Data[10] = 72;
    const PointValues values = ValuesAt(frame, 10);
    EXPECT_DOUBLE_EQ(*values.seconds, -240 * 20e-6);  // 240 points before the centre
    EXPECT_DOUBLE_EQ(*values.ch1Volts, 25 * 0.08e-3);
    EXPECT_DOUBLE_EQ(*values.ch2Volts, -2.0);
    EXPECT_FALSE(values.mathVolts.has_value());
    EXPECT_FALSE(MathIsOn(frame));

    frame.MathMode = MathCh2MinusCh1;
    EXPECT_TRUE(MathIsOn(frame));
    EXPECT_DOUBLE_EQ(*ValuesAt(frame, 10).mathVolts, -2.0 - 25 * 0.08e-3);
}

// Exported values and the measurements read a frame alike: the same ground, the same
// probe factor, even for a frame the instrument would not send.
TEST(PointValues, GroundAndProbeAsTheMeasurementsTakeThem) {
    struct Case {
        std::uint16_t position;
        std::int32_t ground;
    };
    for (const Case& c :
         {Case{175, 177}, Case{97, 255}, Case{60, 255}, Case{352, 0}, Case{60000, 0}}) {
        EXPECT_EQ(ChannelGround(c.position), c.ground) << c.position;
    }
    TScopeFrame frame = FreshFrame();
    frame.Ch1Pos = 60;
    frame.Ch1Data.fill(235);  // 20 levels below the clamped ground 255, 2 mV/div
    frame.Ch1Data[0] = 135;   // one point 120 below: P.P 100 levels = 8.0 mV
    frame.Ch1Probe = 4;       // a damaged probe index counts as x1
    EXPECT_DOUBLE_EQ(*ValuesAt(frame, 1).ch1Volts, -20 * 0.08e-3);
    EXPECT_DOUBLE_EQ(*ValuesAt(frame, 0).ch1Volts, -120 * 0.08e-3);
    EXPECT_EQ(MeasureFrame(frame, 0, 0, 17)[CPPCH1], "8.0mV");
}

TEST(PointValues, ScalesBeyondTheirTablesLeaveValuesMissing) {
    TScopeFrame frame = FreshFrame();
    frame.TimeBase = 29;
    frame.Ch1VoltDiv = 11;
    frame.MathMode = MathCh1PlusCh2;
    const PointValues values = ValuesAt(frame, 499);
    EXPECT_FALSE(values.seconds.has_value());
    EXPECT_FALSE(values.ch1Volts.has_value());
    EXPECT_TRUE(values.ch2Volts.has_value());
    EXPECT_FALSE(values.mathVolts.has_value());
    EXPECT_FALSE(ValuesAt(frame, 500).ch2Volts.has_value());
}

}  // namespace
}  // namespace wavetrak
