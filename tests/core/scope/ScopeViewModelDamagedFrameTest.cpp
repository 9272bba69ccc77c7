#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "scope/view/ScopeViewModel.h"

#include "scope/ModelDate.h"

namespace wavetrak {
namespace {

// The standard fixes the sequence mt19937 gives for a seed, so a failing seed reproduces the same
// frame.
TScopeFrame RandomFrame(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(ScopeFrameSize);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return FrameFromBytes(bytes.data());
}

// Everything a user can do to a window, to run over whatever the frame holds.
void UseEverything(ScopeViewModel& model) {
    ScopeRaster bitmap;
    ScopeRaster screen;
    // The argument is the model's own frame, so the load must cope with reading from what it is
    // writing to.
    model.Paint(model.LoadFrame(model.Frame()), DisplayColors{}, bitmap, screen);
    model.Paint(model.PressMouse(MouseButton::Left, 100, 50), DisplayColors{}, bitmap, screen);
    model.ReleaseMouse(MouseButton::Left, 100, 50);
    for (int type = 0; type <= 3; ++type) {
        model.SelectCursorType(type);
        model.PressMouse(MouseButton::Left, 100, 50);
        // Far outside the screen and beyond 16 bits on both axes, to exercise the limits of a
        // drag.
        model.MoveMouse(-70000, 70000);
        model.ReleaseMouse(MouseButton::Left, 400, -400);
        model.PressMouse(MouseButton::Left, 5, 10);
        model.MoveMouse(5, 300);
        model.ReleaseMouse(MouseButton::Left, 5, 300);
    }
    // Runs from one below the first index to one past the longest list, the 29 time scales.
    for (int index = -1; index <= 29; ++index) {
        model.SelectChannel1Scale(index);
        model.SelectChannel2Scale(index);
        model.SelectTimeScale(index);
    }
    for (int mode = 0; mode <= 6; ++mode) model.SetMathMode(static_cast<std::uint8_t>(mode));
    model.ToggleCh1Waveform();
    model.ToggleRecallWaveform();
    model.Paint(model.ToggleRangeDisplay(), DisplayColors{}, bitmap, screen);
}

TEST(ScopeViewModelDamagedFrame, RandomBytesLoadAndMeasure) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        ScopeViewModel model(SomeDay);
        const TScopeFrame frame = RandomFrame(seed);
        model.LoadFrame(frame);
        EXPECT_EQ(model.Display().TriggerPosition, frame.HorzPos);
        for (const std::string& label : model.Parameters()) EXPECT_FALSE(label.empty());
        UseEverything(model);
    }
}

TEST(ScopeViewModelDamagedFrame, IndicesBeyondTheirTablesShowUnknown) {
    ScopeViewModel model(SomeDay);
    TScopeFrame frame = FreshFrame();
    // The volts lists have 11 entries, so 11 is the first index past the end.
    frame.Ch1VoltDiv = 11;
    frame.Ch2Probe = 4;
    frame.TimeBase = 200;
    frame.Ch1Coupling = 3;
    frame.TrigMode = 5;
    frame.TrigSlope = 2;
    frame.TrigCoupling = 4;
    frame.HorzPos = 65535;
    model.LoadFrame(frame);
    const SettingsReadouts& r = model.Readouts();
    EXPECT_EQ(r.C1A, "???");
    EXPECT_EQ(r.C2A, "???");
    EXPECT_EQ(r.C1B, "???");
    EXPECT_EQ(r.CM1, "???");
    EXPECT_EQ(r.Cm3, "???");
    EXPECT_EQ(r.CM4, "???");
    EXPECT_EQ(r.CT2, "???");  // CH1 trigger on a volts index without a scale
    EXPECT_EQ(r.CT1, "???");
    EXPECT_EQ(model.Display().Ch1VoltSelection, NoSelection);
    EXPECT_EQ(model.Display().Ch2VoltSelection, 0);
    EXPECT_EQ(model.Ch2VoltItems(), SelectorItems(11, "???"));
    EXPECT_EQ(model.TimeItems().size(), 29u);
    EXPECT_EQ(model.Display().TimeSelection, NoSelection);
    EXPECT_EQ(model.CursorTexts().C_X1, "???");
    EXPECT_EQ(model.CursorTexts().C_DY, "???");
    EXPECT_EQ(model.CursorTexts().C_DY2, "6.67mV");

    frame.TvSync = 2;
    frame.TrigIsTV = 1;
    frame.TrigSource = 1;
    frame.Ch2VoltDiv = 0;
    // 25 levels above the centre of 225; at 2 mV for 25 levels that reads 2.00mV.
    frame.TrigLevel = 200;
    model.LoadFrame(frame);
    EXPECT_EQ(model.Readouts().CM4, "???");
    EXPECT_EQ(model.Readouts().CT2, "2.00mV");  // probe 4 counts as x1
    UseEverything(model);
}

}  // namespace
}  // namespace wavetrak
