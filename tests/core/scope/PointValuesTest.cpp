#include "scope/PointValues.h"

#include <gtest/gtest.h>

#include "scope/ChannelMaths.h"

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
    EXPECT_DOUBLE_EQ(*values.seconds, 200e-6);
    EXPECT_DOUBLE_EQ(*values.ch1Volts, 25 * 0.08e-3);
    EXPECT_DOUBLE_EQ(*values.ch2Volts, -2.0);
    EXPECT_FALSE(values.mathVolts.has_value());
    EXPECT_FALSE(MathIsOn(frame));

    frame.MathMode = MathCh2MinusCh1;
    EXPECT_TRUE(MathIsOn(frame));
    EXPECT_DOUBLE_EQ(*ValuesAt(frame, 10).mathVolts, -2.0 - 25 * 0.08e-3);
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
