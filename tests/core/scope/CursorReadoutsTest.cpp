#include "scope/measure/CursorReadouts.h"

#include <gtest/gtest.h>

namespace wavetrak {
namespace {

ScopeDisplayState AtScales(int ch1Volts, int ch2Volts, int time) {
    ScopeDisplayState display;
    display.Ch1VoltSelection = ch1Volts;
    display.Ch2VoltSelection = ch2Volts;
    display.TimeSelection = time;
    return display;
}

TEST(CursorReadouts, TimeCursorsAtOneMillisecondPerDivision) {
    // The cursors keep the positions a new display state gives them. A span of 3.33 ms is 100
    // pixels at 1 ms / 30, and its inverse is 300 Hz.
    const CursorReadouts r = ComputeCursorReadouts(AtScales(0, 0, 17), 0, 0);
    EXPECT_EQ(r.C_X1, "-2.07ms");
    EXPECT_EQ(r.C_X2, "1.27ms");
    EXPECT_EQ(r.C_DX, "3.33ms");
    EXPECT_EQ(r.C_Freq, "300.00Hz");
}

TEST(CursorReadouts, FrequencyUnitsAndTheSameColumn) {
    ScopeDisplayState display = AtScales(0, 0, 6);  // 0.25 us per division
    display.Cursors.CursorX1 = 162;
    display.Cursors.CursorX2 = 192;
    CursorReadouts r = ComputeCursorReadouts(display, 0, 0);
    EXPECT_EQ(r.C_X2, "0.25us");
    EXPECT_EQ(r.C_Freq, "4.00MHz");

    display.TimeSelection = 11;  // 10 us: 30 pixels are 10 us, 100 kHz
    r = ComputeCursorReadouts(display, 0, 0);
    EXPECT_EQ(r.C_Freq, "100.00kHz");

    // With both cursors on one column the time is zero and has no inverse; the frequency then
    // reads 1.00Hz.
    display.Cursors.CursorX2 = 162;
    r = ComputeCursorReadouts(display, 0, 0);
    EXPECT_EQ(r.C_DX, "0.00us");
    EXPECT_EQ(r.C_Freq, "1.00Hz");
}

TEST(CursorReadouts, VoltageCursorsUseEachChannelsScaleAndProbe) {
    ScopeDisplayState display = AtScales(0, 5, 0);
    display.Cursors.CursorY1 = 50;
    display.Cursors.CursorY2 = 150;
    const CursorReadouts r = ComputeCursorReadouts(display, 0, 1);
    EXPECT_EQ(r.C_DY, "6.67mV");  // 100 pixels at 2 mV / 30
    EXPECT_EQ(r.C_DY2, "3.33V");  // 100 pixels at 0.1 V / 30, probe x10
    // A damaged probe index counts as x1.
    EXPECT_EQ(ComputeCursorReadouts(display, 9, 9).C_DY2, "0.33V");
}

TEST(CursorReadouts, MissingSelectionsShowUnknown) {
    // Volt selection 11 lies one past the last scale, so it must read like no selection at all.
    const CursorReadouts r = ComputeCursorReadouts(AtScales(NoSelection, 11, NoSelection), 0, 0);
    EXPECT_EQ(r.C_DY, "???");
    EXPECT_EQ(r.C_DY2, "???");
    EXPECT_EQ(r.C_X1, "???");
    EXPECT_EQ(r.C_X2, "???");
    EXPECT_EQ(r.C_DX, "???");
    EXPECT_EQ(r.C_Freq, "???");
}

}  // namespace
}  // namespace wavetrak
