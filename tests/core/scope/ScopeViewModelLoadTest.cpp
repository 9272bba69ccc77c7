#include "scope/view/ScopeViewModel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scope/ModelDate.h"
#include "scope/maths/ChannelMaths.h"

namespace wavetrak {
namespace {

// One row of the table: setup changes a fresh frame, and readouts pairs a readout's name with the
// text expected after the load. Readouts that a row does not list are not checked.
struct LoadCase {
    const char* name;
    std::function<void(TScopeFrame&)> setup;
    std::vector<std::pair<std::string, std::string>> readouts;
    int trigLevelAfter = -1;  // the frame's TrigLevel after the load; -1 to skip
};

std::string ReadoutByName(const SettingsReadouts& readouts, const std::string& name) {
    for (const SettingsReadoutField& field : SettingsReadoutFields()) {
        // The field entry holds a pointer to a member, which picks the text out of the readouts
        // object by name.
        if (field.name == name) return readouts.*field.text;
    }
    // A name misspelt in the table ends here, and this text then fails the comparison instead of
    // letting the row pass.
    return "no such readout";
}

class LoaderExamples : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoaderExamples, ReadoutsAndLevel) {
    const LoadCase& c = GetParam();
    ScopeViewModel model(SomeDay);
    TScopeFrame frame = FreshFrame();
    c.setup(frame);
    model.LoadFrame(frame);
    for (const auto& [name, text] : c.readouts) {
        EXPECT_EQ(ReadoutByName(model.Readouts(), name), text) << name;
    }
    // The level is kept both in the model's frame and in the display state, and a load must leave
    // the two equal.
    if (c.trigLevelAfter >= 0) {
        EXPECT_EQ(model.Frame().TrigLevel, c.trigLevelAfter);
        EXPECT_EQ(model.Display().TriggerLevel, c.trigLevelAfter);
    }
}

// A channel level reads as (225 - level) times the step, so levels below 225 are positive. At 2 mV
// the step is 0.08 mV: level 200 gives 25 * 0.08 = 2.00mV. Level 1000 is held at 325 and gives
// -100 * 0.08 = -8.00mV.
const LoadCase LoadCases[] = {
    {"ChannelLevelAboveCentre",
     [](TScopeFrame& f) { f.TrigLevel = 200; },
     {{"CT2", "2.00mV"}},
     200},
    {"ChannelLevelProbeAndVolts",
     [](TScopeFrame& f) {
         // Level 300 is 75 steps below the centre, so -75 * 8 mV = -0.6 V, and the x10 probe makes
         // it -6.00V.
         f.TrigSource = 1;
         f.Ch2Probe = 1;
         f.Ch2VoltDiv = 6;  // 0.2 V at x1, 8 mV a level
         f.TrigLevel = 300;
     },
     {{"CT2", "-6.00V"}, {"CM2", "CH2"}, {"C2A", "2 V"}}},
    {"ChannelLevelClampsToTheScreen",
     [](TScopeFrame& f) { f.TrigLevel = 1000; },
     {{"CT2", "-8.00mV"}}},
    {"ProbeX100",
     [](TScopeFrame& f) {
         // Probe setting 2 multiplies by 100, turning the top scale of 5 V into 500 V. CH1 keeps
         // its own probe setting and still reads 2 mV.
         f.Ch2Probe = 2;
         f.Ch2VoltDiv = 10;
     },
     {{"C2A", "500 V"}, {"C1A", "2 mV"}}},
    {"TimeBase28", [](TScopeFrame& f) { f.TimeBase = 28; }, {{"CT1", "5 s"}}},
    {"TimeBase6", [](TScopeFrame& f) { f.TimeBase = 6; }, {{"CT1", "0.25 us"}}},
    {"ExtAtCentre",
     [](TScopeFrame& f) {
         // For the EXT source a level from 0 to 1000 is mapped to 125 + level / 5, so 500 becomes
         // 225, the centre, which reads 0.00%.
         f.TrigSource = 2;
         f.TrigLevel = 500;
     },
     {{"CT2", "0.00%"}, {"CM2", "EXT"}},
     225},
    {"ExtAtZero",
     [](TScopeFrame& f) {
         // Level 0 maps to 125, 100 steps above the centre. At 0.7815% a step that is 78.15%.
         f.TrigSource = 2;
         f.TrigLevel = 0;
     },
     {{"CT2", "78.15%"}},
     125},
    {"ExtAtFull",
     [](TScopeFrame& f) {
         f.TrigSource = 2;
         f.TrigLevel = 1000;
     },
     {{"CT2", "-78.15%"}},
     325},
    {"ExtAlreadyRescaled",
     [](TScopeFrame& f) {
         // The load cannot tell a level that was rescaled before from a new one, so it maps 225
         // again: 125 + 45 = 170, and 55 steps * 0.7815 = 42.98%.
         f.TrigSource = 2;
         f.TrigLevel = 225;
     },
     {{"CT2", "42.98%"}},
     170},
    {"Line",
     [](TScopeFrame& f) {
         // With the LINE source the level is neither rescaled nor clamped, so even 9999 stays in
         // the frame, and the readout is a fixed text.
         f.TrigSource = 3;
         f.TrigLevel = 9999;
     },
     {{"CT2", "+0.0%"}, {"CM2", "LINE"}},
     9999},
    {"TvTrigger",
     [](TScopeFrame& f) {
         // With the TV trigger on, the slope readout is empty although a slope is set, and CM4
         // shows the sync choice in place of the coupling.
         f.TrigIsTV = 1;
         f.TvSync = 1;
         f.TrigMode = 3;
         f.TrigSlope = 1;
     },
     {{"Cm3", ""}, {"CM4", "Line"}, {"CM1", "TV-V"}}},
    {"SlopeAndCoupling",
     [](TScopeFrame& f) {
         f.TrigSlope = 1;
         f.TrigCoupling = 3;
         f.Ch1Coupling = 2;
         f.Ch2Coupling = 1;
     },
     {{"Cm3", "-"}, {"CM4", "HFr"}, {"C1B", "GND"}, {"C2B", "DC"}}},
};

// The case name becomes part of the test name, where GoogleTest accepts letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(ScopeViewModel, LoaderExamples, ::testing::ValuesIn(LoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing is loaded here, so these are the values a new window shows before its first frame.
TEST(ScopeViewModel, FreshWindow) {
    const ScopeViewModel model(SomeDay);
    const SettingsReadouts& r = model.Readouts();
    EXPECT_EQ(r.C1A, "2 mV");
    EXPECT_EQ(r.C2A, "2 mV");
    EXPECT_EQ(r.C1B, "AC");
    EXPECT_EQ(r.C2B, "AC");
    EXPECT_EQ(r.CM1, "Auto");
    EXPECT_EQ(r.CM2, "CH1");
    EXPECT_EQ(r.Cm3, "+");
    EXPECT_EQ(r.CM4, "AC");
    EXPECT_EQ(r.CT1, "2 ns");
    EXPECT_EQ(r.CT2, "0.00mV");
    EXPECT_EQ(model.Display().GridStyle, 2);
    // The time list runs from the first entry up to the frame's time base, which is 0 here and
    // leaves one item.
    EXPECT_EQ(model.TimeItems(), SelectorItems{"2 ns"});
    EXPECT_EQ(model.Display().TimeSelection, 0);
    EXPECT_EQ(model.Display().Ch1Position, 175);
    EXPECT_EQ(model.Display().Ch2Position, 275);
    EXPECT_EQ(model.Display().TriggerLevel, 225);
    EXPECT_EQ(model.Frame().Ch1Data[0], 177);
    EXPECT_EQ(model.Frame().Ch2Data[499], 77);
    EXPECT_EQ(model.Frame().MathShown, 1);
    // The date comes from the day handed to the constructor, with a space in front of a one-digit
    // month or day.
    EXPECT_EQ(model.NotesLines(), std::vector<std::string>{"Wavetrak - Notes..   2004- 7- 5"});
}

TEST(ScopeViewModel, SelectorListsFollowTheFrame) {
    ScopeViewModel model(SomeDay);
    TScopeFrame frame = FreshFrame();
    frame.TimeBase = 28;
    frame.Ch2Probe = 2;
    frame.Ch2VoltDiv = 10;
    frame.Ch1VoltDiv = 4;
    model.LoadFrame(frame);
    // The list has one item more than the time base: 28 gives 29 items, and 6 further down gives
    // 7.
    EXPECT_EQ(model.TimeItems().size(), 29u);
    EXPECT_EQ(model.Display().TimeSelection, 28);
    // The x100 probe scales the whole list, so its first entry of 2 mV becomes 0.2 V and its last
    // of 5 V becomes 500 V.
    EXPECT_EQ(model.Ch2VoltItems().front(), "0.2 V");
    EXPECT_EQ(model.Ch2VoltItems().back(), "500 V");
    EXPECT_EQ(model.Display().Ch2VoltSelection, 10);
    EXPECT_EQ(model.Display().Ch1VoltSelection, 4);

    frame.TimeBase = 6;
    model.LoadFrame(frame);
    ASSERT_EQ(model.TimeItems().size(), 7u);
    EXPECT_EQ(model.TimeItems().back(), "0.25 us");
    EXPECT_EQ(model.Ch2VoltItems().back(), "500 V");

    // Going back to x1 rebuilds the volts list and must leave the time list as it was.
    frame.Ch2Probe = 0;
    model.LoadFrame(frame);
    EXPECT_EQ(model.Ch2VoltItems().front(), "2 mV");
    EXPECT_EQ(model.TimeItems().size(), 7u);
}

TEST(ScopeViewModel, UnknownSourceAndGridKeepTheirPreviousState) {
    ScopeViewModel model(SomeDay);
    TScopeFrame frame = FreshFrame();
    frame.TrigLevel = 200;
    frame.GridSetting = 1;
    model.LoadFrame(frame);
    ASSERT_EQ(model.Readouts().CT2, "2.00mV");
    ASSERT_EQ(model.Display().GridStyle, 1);

    // Source 4 and grid setting 3 lie outside the known values, so the load leaves the level
    // readout and the grid style as the previous load set them.
    frame.TrigSource = 4;
    frame.GridSetting = 3;
    model.LoadFrame(frame);
    EXPECT_EQ(model.Readouts().CT2, "2.00mV");
    EXPECT_EQ(model.Display().GridStyle, 1);
    // Settings and styles are numbered differently: setting 1 gave style 1, while setting 2 gives
    // style 0.
    frame.GridSetting = 2;
    model.LoadFrame(frame);
    EXPECT_EQ(model.Display().GridStyle, 0);
}

TEST(ScopeViewModel, LoadTakesPositionsAndMayReloadItsOwnFrame) {
    ScopeViewModel model(SomeDay);
    TScopeFrame frame = FreshFrame();
    frame.HorzPos = 140;
    frame.Ch1Pos = 150;
    frame.Ch2Pos = 250;
    frame.TrigSource = 2;
    frame.TrigLevel = 0;
    model.LoadFrame(frame);
    EXPECT_EQ(model.Display().TriggerPosition, 140);
    EXPECT_EQ(model.Display().Ch1Position, 150);
    EXPECT_EQ(model.Display().Ch2Position, 250);
    // Loading its own frame rescales the EXT level again, as a saved file would.
    model.LoadFrame(model.Frame());
    // The first load turned 0 into 125, and the second maps that again: 125 + 125 / 5 = 150.
    EXPECT_EQ(model.Frame().TrigLevel, 150);
    EXPECT_EQ(model.Display().TriggerLevel, 150);
}

// A window refills only what an update names, so a running window does not rebuild its
// selector lists at every polled frame.
TEST(ScopeViewModel, UpdatesNameTheTextsAndListsThatChanged) {
    ScopeViewModel model(SomeDay);
    TScopeFrame frame = FreshFrame();
    frame.TimeBase = 17;
    frame.Ch1Probe = 1;
    frame.GridSetting = 1;
    // The flat traces of a fresh frame measure the same at any time base.
    EXPECT_EQ(model.LoadFrame(frame).changes, ChangedSettingsReadouts | ChangedCursorReadouts |
                                                  ChangedCh1VoltItems | ChangedTimeItems |
                                                  ChangedSelections | ChangedGridStyle);
    EXPECT_EQ(model.LoadFrame(frame).changes, ChangedNothing);
    frame.Ch2Probe = 2;  // the CH2 volts list, its readout and its cursor volts
    EXPECT_EQ(model.LoadFrame(frame).changes,
              ChangedSettingsReadouts | ChangedCh2VoltItems | ChangedCursorReadouts);
    frame.Ch1Data[100] = 20;  // a spike: CH1 measures differently
    EXPECT_EQ(model.LoadFrame(frame).changes, ChangedParameters);
    EXPECT_EQ(model.SelectTimeScale(14).changes, ChangedSelections | ChangedCursorReadouts);
    EXPECT_EQ(model.SelectTimeScale(14).changes, ChangedNothing);
    EXPECT_EQ(model.SelectCursorType(1).changes, ChangedCursorType);
    EXPECT_EQ(model.SelectGridStyle(2).changes, ChangedGridStyle);
    model.PressMouse(MouseButton::Left, 101, 100);
    EXPECT_EQ(model.MoveMouse(120, 100).changes, ChangedCursorReadouts);
    EXPECT_EQ(model.ToggleCh1Waveform().changes, ChangedParameters);  // its rows read ???
}

// While running, most polled frames repeat the one shown; drawing them again would cost
// the whole raster several times for every new trace.
TEST(ScopeViewModel, RepeatedFrameIsNotDrawnAgain) {
    ScopeViewModel model(SomeDay);
    TScopeFrame frame = FreshFrame();
    frame.TimeBase = 17;
    frame.Ch1Data[100] = 20;
    EXPECT_EQ(model.LoadFrame(frame).redraw, RedrawFull);
    EXPECT_EQ(model.LoadFrame(frame).redraw, RedrawNothing);
    frame.Ch2Data[10] = 3;
    EXPECT_EQ(model.LoadFrame(frame).redraw, RedrawFull);
    // The grid chosen on the window gives way to the frame's again: the scene changed.
    EXPECT_EQ(model.SelectGridStyle(0).redraw, RedrawFull);
    EXPECT_EQ(model.LoadFrame(frame).redraw, RedrawFull);
    // A drag draws onto the screen itself; a frame polled meanwhile keeps its redraw.
    model.PressMouse(MouseButton::Left, 5, 70);
    model.MoveMouse(5, 100);
    ASSERT_TRUE(model.Display().Cursors.Dragging);
    EXPECT_NE(model.LoadFrame(frame).redraw, RedrawNothing);
}

// A repeat of the frame last loaded may be answered without deriving it all again; after
// anything the user did in between, it must still leave the model exactly as a load that
// derives everything does.
struct ActionBetweenLoads {
    const char* name;
    std::function<void(ScopeViewModel&)> act;
};

// GoogleTest finds this function through the parameter's type, so it must stay in the same
// namespace. Without it a failure would print the struct as raw bytes.
void PrintTo(const ActionBetweenLoads& action, std::ostream* out) {
    *out << action.name;
}

class RepeatedLoadAfterAction : public ::testing::TestWithParam<ActionBetweenLoads> {};

void ExpectSameState(const ScopeViewModel& a, const ScopeViewModel& b) {
    // Compares the frames as raw bytes, so fields that no readout shows count too.
    EXPECT_EQ(std::memcmp(&a.Frame(), &b.Frame(), sizeof(TScopeFrame)), 0);
    EXPECT_EQ(a.Display(), b.Display());
    EXPECT_EQ(a.Readouts(), b.Readouts());
    EXPECT_EQ(a.Parameters(), b.Parameters());
    EXPECT_EQ(a.CursorTexts(), b.CursorTexts());
}

TEST_P(RepeatedLoadAfterAction, LeavesTheStateAFullLoadLeaves) {
    // Maths off and on, and an external trigger, whose load rewrites the frame's level.
    for (const std::uint8_t math : {MathOff, MathCh1MinusCh2}) {
        for (const std::uint8_t source : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "math " << int{math} << " source " << int{source});
            TScopeFrame frame = FreshFrame();
            frame.MathMode = math;
            frame.TrigSource = source;
            frame.Ch1Data[40] = 30;
            frame.PointValid.fill(0);  // as the instrument sends it
            TScopeFrame other = frame;
            // The single changed sample makes this a different frame. If it were equal, the
            // reference's last load would be a repeat too and the comparison would prove nothing.
            other.Ch2Data[7] = 99;

            ScopeViewModel repeated(SomeDay);
            ScopeViewModel reference(SomeDay);
            repeated.LoadFrame(frame);
            reference.LoadFrame(frame);
            GetParam().act(repeated);
            GetParam().act(reference);
            // Both copies are taken after the action and before the load under test, because Frame
            // and Display give access to the model's live state.
            const TScopeFrame beforeRepeat = repeated.Frame();
            const ScopeDisplayState displayBeforeRepeat = repeated.Display();
            // The reference loads another frame first, so its last load derives everything.
            reference.LoadFrame(other);
            const ScopeViewUpdate update = repeated.LoadFrame(frame);
            reference.LoadFrame(frame);
            ExpectSameState(repeated, reference);
            const bool changed =
                std::memcmp(&beforeRepeat, &repeated.Frame(), sizeof(TScopeFrame)) != 0 ||
                displayBeforeRepeat != repeated.Display();
            // Checks both directions: a repeat that changed the frame or the display must ask for
            // a redraw, and one that changed neither must not.
            EXPECT_EQ(update.redraw != RedrawNothing, changed);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScopeViewModel, RepeatedLoadAfterAction,
    ::testing::Values(
        ActionBetweenLoads{"Nothing", [](ScopeViewModel&) {}},
        ActionBetweenLoads{"ToggleCh1", [](ScopeViewModel& m) { m.ToggleCh1Waveform(); }},
        ActionBetweenLoads{"ToggleMathTwice",
                           [](ScopeViewModel& m) {
                               m.ToggleMathWaveform();
                               m.ToggleMathWaveform();
                           }},
        ActionBetweenLoads{"ToggleMath", [](ScopeViewModel& m) { m.ToggleMathWaveform(); }},
        ActionBetweenLoads{"ToggleRecall", [](ScopeViewModel& m) { m.ToggleRecallWaveform(); }},
        ActionBetweenLoads{"MathMode", [](ScopeViewModel& m) { m.SetMathMode(MathInverseCh2); }},
        ActionBetweenLoads{"Grid", [](ScopeViewModel& m) { m.SelectGridStyle(0); }},
        ActionBetweenLoads{"CursorType", [](ScopeViewModel& m) { m.SelectCursorType(3); }},
        ActionBetweenLoads{"TimeBase", [](ScopeViewModel& m) { m.SelectTimeScale(5); }},
        ActionBetweenLoads{"Ch1Marker", [](ScopeViewModel& m) { m.StepMarker(DragCh1, 4); }},
        ActionBetweenLoads{"TriggerMarker",
                           [](ScopeViewModel& m) { m.StepMarker(DragTriggerPosition, -3); }},
        ActionBetweenLoads{"CursorDragged",
                           [](ScopeViewModel& m) {
                               m.SelectCursorType(3);
                               m.PressMouse(MouseButton::Left, 5, 70);
                               m.MoveMouse(5, 100);
                               m.ReleaseMouse(MouseButton::Left, 5, 100);
                           }}),
    [](const testing::TestParamInfo<ActionBetweenLoads>& info) { return info.param.name; });

// A frame that differs from the last one loaded only in a field the load copies rather than
// derives must still be taken: the maths marker's position is derived only while a known
// maths mode is on, so otherwise the frame's own value stands and is what a save writes.
TEST(ScopeViewModel, ReloadTakesAFieldTheLoadDoesNotDerive) {
    // Mode 9 is not a known maths mode, so it must behave like maths off and leave the marker
    // position to the frame.
    for (const std::uint8_t math : {std::uint8_t{MathOff}, std::uint8_t{9}}) {
        SCOPED_TRACE(testing::Message() << "math " << int{math});
        TScopeFrame frame = FreshFrame();
        frame.MathMode = math;
        frame.MathPos = 100;
        TScopeFrame moved = frame;
        moved.MathPos = 180;
        ScopeViewModel model(SomeDay);
        model.LoadFrame(frame);
        model.LoadFrame(moved);
        // If the second load were taken for a repeat, the model would still hold 100 instead of
        // 180.
        EXPECT_EQ(model.Frame().MathPos, moved.MathPos);
    }
}

}  // namespace
}  // namespace wavetrak
