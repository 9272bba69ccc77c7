#include "scope/persistence/PersistenceMap.h"

#include <gtest/gtest.h>

#include "TestColors.h"
#include "scope/render/ChannelTraces.h"
#include "scope/render/ScreenGeometry.h"

namespace wavetrak {
namespace {

// CH1 flat one division over ground in dots; with a glitch, points 100..119 two down.
TScopeFrame Trace(bool glitch) {
    TScopeFrame frame = FreshFrame();
    frame.Ch1VoltDiv = 8;
    frame.TimeBase = 17;
    frame.Ch2Off = 1;
    frame.DisplayType = 0;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        frame.Ch1Data[i] = static_cast<std::uint16_t>(glitch && i >= 100 && i < 120 ? 127 : 202);
    }
    return frame;
}

// The plot point where drawn point n of the frame's CH1 lands.
std::pair<int, int> PlotPoint(const TScopeFrame& frame, std::size_t n) {
    const TracePath path = ChannelTracePath(frame, DisplayAtOwnScales(frame), 1);
    return {static_cast<int>(path.points[n].x) - PlotLeft,
            static_cast<int>(path.points[n].y) - PlotTop};
}

TEST(PersistenceMap, AGlitchSeenOnceStaysVisibleAmongManyFrames) {
    struct Case {
        double decay;
        std::size_t frames;
        double glitchShade;
    } cases[] = {{1.0, 10, std::sqrt(0.1)}, {1.0, 100, 0.2}, {0.5, 40, 0.2}};
    const std::size_t glitchPoint = 55;  // drawn point 55 shows sample 110
    for (const Case& c : cases) {
        PersistenceMap map({c.decay, 0.2});
        map.Add(Trace(true));
        for (std::size_t i = 1; i < c.frames; ++i) map.Add(Trace(false));
        const auto [gx, gy] = PlotPoint(Trace(true), glitchPoint);
        const auto [fx, fy] = PlotPoint(Trace(false), 10);
        EXPECT_NEAR(map.Shade(1, gx, gy), c.glitchShade, 1e-12) << c.decay << " " << c.frames;
        EXPECT_DOUBLE_EQ(map.Shade(1, fx, fy), 1.0);
        EXPECT_EQ(map.Shade(1, gx, gy + 30), 0.0);
        EXPECT_EQ(map.Shade(2, fx, fy), 0.0);
        EXPECT_EQ(map.Frames(), c.frames);
    }
}

TEST(PersistenceMap, PictureShadesEachChannelColour) {
    const DisplayColors colors = TestColors();
    PersistenceMap map({1.0, 0.25});
    map.Add(Trace(true));
    for (int i = 0; i < 15; ++i) map.Add(Trace(false));
    const ScopeRaster picture = RenderPersistence(map, Trace(false), colors);
    const auto [gx, gy] = PlotPoint(Trace(true), 55);
    const auto [fx, fy] = PlotPoint(Trace(false), 10);
    EXPECT_EQ(picture.Pixel(PlotLeft + fx, PlotTop + fy), colors.Ch1);
    // 0x10F010 at a quarter, rounded per channel.
    EXPECT_EQ(picture.Pixel(PlotLeft + gx, PlotTop + gy), 0x043C04u);
}

TEST(PersistenceMap, TakesTheLastFramesOfTheHistory) {
    FrameHistory history(20);
    history.Push(Trace(true), 1);
    for (int i = 0; i < 9; ++i) history.Push(Trace(false), 2 + i);
    PersistenceMap last({1.0, 0.2});
    AddHistory(last, history, 5);
    EXPECT_EQ(last.Frames(), 5u);
    const auto [gx, gy] = PlotPoint(Trace(true), 55);
    EXPECT_EQ(last.Shade(1, gx, gy), 0.0);
    PersistenceMap all({1.0, 0.2});
    AddHistory(all, history, 0);
    EXPECT_EQ(all.Frames(), 10u);
    EXPECT_GT(all.Shade(1, gx, gy), 0.0);
}

}  // namespace
}  // namespace wavetrak
