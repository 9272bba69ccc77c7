/*
 * Checks the maths trace and the popup menu's show and hide toggles through ScopeViewModel. A test
 * loads a frame made by RampFrame or FreshFrame, sets a maths mode or a toggle, and reads the
 * result from the model's frame, display state and parameter table. The model carries state from
 * call to call, so the order of loads, drags and mode changes is part of what is checked. Samples
 * are reckoned from code 130 and marker positions from level 225.
 */
#include <gtest/gtest.h>

#include "scope/maths/ChannelMaths.h"
#include "scope/view/ScopeViewModel.h"

#include "scope/ModelDate.h"

namespace wavetrak {
namespace {

// CH1 climbs from 100 to 149 and CH2 falls from 200 to 171, so the peak-to-peak values are 49 and
// 29 codes. The different slopes and periods make a formula with swapped channels give other
// samples.
TScopeFrame RampFrame() {
    TScopeFrame frame = FreshFrame();
    for (std::size_t i = 0; i < TracePoints; ++i) {
        frame.Ch1Data[i] = static_cast<std::uint16_t>(100 + i % 50);
        frame.Ch2Data[i] = static_cast<std::uint16_t>(200 - i % 30);
    }
    return frame;
}

TEST(ChannelMaths, InverseCh1MirrorsAboutTheZeroSample) {
    ScopeViewModel model(SomeDay);
    model.LoadFrame(RampFrame());
    model.SetMathMode(MathInverseCh1);
    const TScopeFrame& frame = model.Frame();
    // The marker is mirrored about level 225: CH1 at 175 lies 50 below it, so the maths marker
    // lies 50 above.
    EXPECT_EQ(model.Display().MathPosition, 275);
    EXPECT_EQ(frame.MathPos, 275);
    for (std::size_t i = 0; i < TracePoints; ++i) {
        // At i = 0 the sample is 100, which is 30 below code 130, and its mirror is 160.
        ASSERT_EQ(frame.MathData[i], 130 - (frame.Ch1Data[i] - 130)) << i;
    }
    // MathData has an element past the TracePoints samples, and the calculation leaves it zero.
    EXPECT_EQ(frame.MathData[TracePoints], 0);
    EXPECT_EQ(frame.Ch1Off, 1);
    EXPECT_EQ(frame.Ch2Off, 0);
}

TEST(ChannelMaths, EveryModeFollowsItsFormula) {
    struct Case {
        std::uint8_t mode;
        int ch1Off, ch2Off;
        // Takes both samples with 130 already subtracted and returns the expected code. The
        // lambdas in the table capture nothing, so they convert to this plain function pointer.
        int (*sample)(int a, int b);
        int marker;  // positions 175 and 275
    };
    // The markers work about 225 as well: 175 + 275 - 225 = 225 for the sum, 175 - 275 + 225 = 125
    // for one difference and 325 for the other.
    const Case cases[] = {
        {MathCh1PlusCh2, 1, 1, [](int a, int b) { return a + b + 130; }, 225},
        {MathCh1MinusCh2, 1, 1, [](int a, int b) { return a - b + 130; }, 125},
        {MathCh2MinusCh1, 1, 1, [](int a, int b) { return b - a + 130; }, 325},
        {MathInverseCh2, 0, 1, [](int, int b) { return 130 - b; }, 175},
    };
    for (const Case& c : cases) {
        // A new model per case keeps one mode's hidden channels and marker out of the next.
        ScopeViewModel model(SomeDay);
        model.LoadFrame(RampFrame());
        model.SetMathMode(c.mode);
        const TScopeFrame& f = model.Frame();
        EXPECT_EQ(model.Display().MathPosition, c.marker) << int(c.mode);
        EXPECT_EQ(f.Ch1Off, c.ch1Off) << int(c.mode);
        EXPECT_EQ(f.Ch2Off, c.ch2Off) << int(c.mode);
        for (std::size_t i = 0; i < TracePoints; ++i) {
            ASSERT_EQ(f.MathData[i], c.sample(f.Ch1Data[i] - 130, f.Ch2Data[i] - 130))
                << int(c.mode) << " at " << i;
        }
    }
}

TEST(ChannelMaths, NegativeMarkerKeepsItsLow16BitsInTheFrame) {
    ScopeViewModel model(SomeDay);
    TScopeFrame frame = RampFrame();
    frame.Ch1Pos = 100;
    frame.Ch2Pos = 100;
    // The mode arrives inside the frame, so the load itself has to run the maths.
    frame.MathMode = MathCh1PlusCh2;
    model.LoadFrame(frame);
    // 100 + 100 - 225 = -25. The display state keeps the sign; the frame's field holds 65536 - 25
    // = 65511.
    EXPECT_EQ(model.Display().MathPosition, -25);
    EXPECT_EQ(model.Frame().MathPos, 65511);
    EXPECT_EQ(model.Frame().MathShown, 1);
}

TEST(ChannelMaths, OffAfterADifferenceShowsBothChannelsAndClearsTheTrace) {
    ScopeViewModel model(SomeDay);
    model.LoadFrame(RampFrame());
    model.SetMathMode(MathCh1MinusCh2);
    // The first sample is 100 - 200 + 130 = 30, so there is a trace for MathOff to clear.
    ASSERT_NE(model.Frame().MathData[0], 0);
    const std::int32_t marker = model.Display().MathPosition;
    model.SetMathMode(MathOff);
    EXPECT_EQ(model.Frame().Ch1Off, 0);
    EXPECT_EQ(model.Frame().Ch2Off, 0);
    EXPECT_EQ(model.Frame().MathMode, MathOff);
    for (std::int32_t value : model.Frame().MathData) ASSERT_EQ(value, 0);
    EXPECT_EQ(model.Display().MathPosition, marker);
}

TEST(ChannelMaths, UsesTheDraggedChannelPosition) {
    ScopeViewModel model(SomeDay);
    model.LoadFrame(RampFrame());
    // Drag the CH1 marker (position 175, row 70) down to level 200.
    model.PressMouse(MouseButton::Left, 5, 70);
    model.MoveMouse(5, 100);
    model.ReleaseMouse(MouseButton::Left, 5, 100);
    ASSERT_EQ(model.Display().Ch1Position, 200);
    model.SetMathMode(MathInverseCh1);
    const TScopeFrame& f = model.Frame();
    EXPECT_EQ(model.Display().MathPosition, 250);
    // The loaded samples stay as they were; the 25 levels of the drag come off CH1 before it is
    // mirrored, which gives 130 - (100 - 130 - 25) = 185.
    EXPECT_EQ(f.MathData[0], 130 - (f.Ch1Data[0] - 130 - 25));
}

TEST(ChannelMaths, UnknownModeComputesNothingAndKeepsTheChannels) {
    ScopeViewModel model(SomeDay);
    model.LoadFrame(RampFrame());
    // A known mode goes first, so that the unknown one finds a hidden channel and a moved marker
    // to keep and a trace to clear.
    model.SetMathMode(MathInverseCh1);
    model.SetMathMode(9);
    EXPECT_EQ(model.Frame().MathMode, 9);
    EXPECT_EQ(model.Frame().Ch1Off, 1);
    EXPECT_EQ(model.Display().MathPosition, 275);
    for (std::int32_t value : model.Frame().MathData) ASSERT_EQ(value, 0);
}

// The parameter table is measured by a load and by a maths change, at the selected
// scales; a selector change alone leaves it as it was.
TEST(ScopeViewModel, ParametersFollowLoadAndMathModeNotTheSelectors) {
    ScopeViewModel model(SomeDay);
    model.LoadFrame(RampFrame());
    EXPECT_EQ(model.Parameters()[CPPCH1], "3.9mV");  // 49 units at 2 mV/div
    EXPECT_EQ(model.Parameters()[CPPCH2], "2.3mV");  // 29 units
    model.SelectChannel2Scale(4);                    // CH2 shown at 50 mV/div
    EXPECT_EQ(model.Parameters()[CPPCH2], "2.3mV");
    model.SetMathMode(MathInverseCh1);
    for (std::size_t i = CPPCH1; i <= CWIDMCH1; ++i) EXPECT_EQ(model.Parameters()[i], "???");
    // The maths change measures with the scale chosen earlier: 29 codes at 2 mV each.
    EXPECT_EQ(model.Parameters()[CPPCH2], "58.0mV");
    model.SetMathMode(MathOff);
    EXPECT_EQ(model.Parameters()[CPPCH1], "3.9mV");
}

// With maths on, a polled frame still names the readouts and lists it changed, so the
// window refills them.
TEST(ScopeViewModel, MathsOnKeepsTheChangesOfALoad) {
    ScopeViewModel model(SomeDay);
    TScopeFrame frame = FreshFrame();
    frame.MathMode = MathInverseCh1;
    model.LoadFrame(frame);
    frame.TimeBase = 17;
    frame.Ch1Data[100] = 20;
    const ScopeChange changes = model.LoadFrame(frame).changes;
    EXPECT_TRUE(HasChange(changes, ChangedSettingsReadouts));
    EXPECT_TRUE(HasChange(changes, ChangedTimeItems));
    EXPECT_TRUE(HasChange(changes, ChangedParameters));
}

TEST(ScopeViewModel, PopupTogglesChangeTheFrame) {
    ScopeViewModel model(SomeDay);
    TScopeFrame frame = FreshFrame();
    // Values other than 0 and 1 show how the toggles read a flag: 7 counts as hidden and becomes
    // 0, RecallShown goes from 2 to 3, and LimitHidden turns to 0 from 1 but to 1 from 5.
    frame.Ch1Off = 7;
    frame.RecallShown = 2;
    frame.LimitHidden = 5;
    model.LoadFrame(frame);
    EXPECT_EQ(model.ToggleCh1Waveform().redraw, RedrawFull);
    EXPECT_EQ(model.Frame().Ch1Off, 0);
    model.ToggleCh1Waveform();
    EXPECT_EQ(model.Frame().Ch1Off, 1);
    model.ToggleCh2Waveform();
    EXPECT_EQ(model.Frame().Ch2Off, 1);
    model.ToggleMathWaveform();
    EXPECT_EQ(model.Frame().MathShown, 0);
    model.ToggleRecallWaveform();
    EXPECT_EQ(model.Frame().RecallShown, 3);
    model.ToggleRangeDisplay();
    EXPECT_EQ(model.Frame().LimitHidden, 1);
    model.ToggleRangeDisplay();
    EXPECT_EQ(model.Frame().LimitHidden, 0);
}

// A toggle holds for the frames polled in after it, whose own flags say otherwise, until
// the user sets it back; a hidden channel's rows read ??? at once.
TEST(ScopeViewModel, PopupTogglesHoldOverLaterFramesUntilSetBack) {
    ScopeViewModel model(SomeDay);
    TScopeFrame polled = RampFrame();
    model.LoadFrame(polled);
    ASSERT_EQ(model.Parameters()[CPPCH1], "3.9mV");
    model.ToggleCh1Waveform();
    model.ToggleMathWaveform();
    model.ToggleRangeDisplay();
    for (std::size_t i = CPPCH1; i <= CWIDMCH1; ++i) EXPECT_EQ(model.Parameters()[i], "???");
    EXPECT_EQ(model.Parameters()[CPPCH2], "2.3mV");
    for (int frame = 0; frame < 2; ++frame) {
        polled.Ch1Data[10 + frame] = 40;  // a new trace each time
        model.LoadFrame(polled);
        EXPECT_EQ(model.Frame().Ch1Off, 1);
        EXPECT_EQ(model.Frame().MathShown, 0);
        EXPECT_EQ(model.Frame().LimitHidden, polled.LimitHidden == 1 ? 0 : 1);
        EXPECT_EQ(model.Parameters()[CPPCH1], "???");
    }
    model.ToggleCh1Waveform();
    // The trace now holds samples of 40, so the old 3.9mV no longer applies; what matters is that
    // a value is back.
    EXPECT_NE(model.Parameters()[CPPCH1], "???");
    model.LoadFrame(polled);
    EXPECT_EQ(model.Frame().Ch1Off, 0);
    // The maths choice sets the channels anew.
    model.ToggleCh2Waveform();
    // Choosing a mode, even MathOff, drops the held CH2 toggle. The maths toggle made earlier
    // stays in force, so MathShown is still 0 after the load.
    model.SetMathMode(MathOff);
    model.LoadFrame(polled);
    EXPECT_EQ(model.Frame().Ch2Off, 0);
    EXPECT_EQ(model.Frame().MathShown, 0);
}

}  // namespace
}  // namespace wavetrak
