// The scope screen's cost: a full render alone, a frame load with everything it derives
// and draws, as each acquisition of a running window does, and the load without drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scope/render/ScopeRenderer.h"
#include "scope/view/ScopeViewModel.h"

namespace wavetrak {
namespace {

// A 1 kHz sine on CH1 and a square on CH2 at 1 ms/div, drawn as vectors with the
// maths sum, the full grid and the cursor pair: every step of the scene has work.
TScopeFrame BusyFrame() {
    TScopeFrame frame = FreshFrame();
    frame.TimeBase = 17;
    frame.Ch1VoltDiv = frame.Ch2VoltDiv = 8;
    frame.Ch1Coupling = frame.Ch2Coupling = 1;
    frame.TrigLevel = 175;
    frame.HorzPos = 131;
    frame.GridSetting = 0;
    frame.DisplayType = 1;
    frame.MathMode = 1;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const double phase = 2 * std::numbers::pi * static_cast<double>(i) / 50.0;
        frame.Ch1Data[i] = static_cast<std::uint16_t>(std::lround(177 + 50 * std::sin(phase)));
        frame.Ch2Data[i] = static_cast<std::uint16_t>(i % 50 < 25 ? 114 : 77);
    }
    return frame;
}

void BM_RenderScope(benchmark::State& state) {
    TScopeFrame frame = BusyFrame();
    frame.Ch1Off = frame.Ch2Off = 0;
    frame.MathShown = 1;
    ScopeDisplayState display;
    display.GridStyle = 2;
    display.TriggerPosition = frame.HorzPos;
    display.TriggerLevel = frame.TrigLevel;
    display.Ch1Position = frame.Ch1Pos;
    display.Ch2Position = frame.Ch2Pos;
    display.MathPosition = 225;
    display.Ch1VoltSelection = 7;  // zoomed, so the vertical scaling runs too
    display.Ch2VoltSelection = 8;
    display.TimeSelection = 16;  // and the horizontal resampling
    display.Cursors.CursorType = 3;
    const DisplayColors colors;
    ScopeRaster raster;
    for (auto _ : state) {
        RenderScope(frame, display, colors, raster);
        benchmark::DoNotOptimize(raster.Pixels().data());
    }
}
BENCHMARK(BM_RenderScope);

void BM_LoadFrameWithFullRender(benchmark::State& state) {
    const TScopeFrame frame = BusyFrame();
    ScopeViewModel model(CalendarDate{2026, 12, 15});
    model.SelectCursorType(3);
    const DisplayColors colors;
    ScopeRaster bitmap;
    ScopeRaster screen;
    for (auto _ : state) {
        const ScopeViewUpdate update = model.LoadFrame(frame);
        model.Paint(update, colors, bitmap, screen);
        benchmark::DoNotOptimize(screen.Pixels().data());
    }
}
BENCHMARK(BM_LoadFrameWithFullRender);

// A running window whose polls bring new traces each time: two frames in turn, so every
// load differs from the one shown and is drawn in full. (Above, the repeated frame is
// drawn once; later loads of it need no drawing.)
void BM_LoadNewFrameWithFullRender(benchmark::State& state) {
    TScopeFrame frames[2] = {BusyFrame(), BusyFrame()};
    std::rotate(frames[1].Ch1Data.begin(), frames[1].Ch1Data.begin() + 7,
                frames[1].Ch1Data.begin() + TracePoints);
    ScopeViewModel model(CalendarDate{2026, 12, 15});
    model.SelectCursorType(3);
    const DisplayColors colors;
    ScopeRaster bitmap;
    ScopeRaster screen;
    std::size_t next = 0;
    for (auto _ : state) {
        const ScopeViewUpdate update = model.LoadFrame(frames[next]);
        model.Paint(update, colors, bitmap, screen);
        benchmark::DoNotOptimize(screen.Pixels().data());
        next ^= 1;
    }
}
BENCHMARK(BM_LoadNewFrameWithFullRender);

// The load's own share: copy, texts, measurements and maths, without drawing.
void BM_LoadFrameOnly(benchmark::State& state) {
    const TScopeFrame frame = BusyFrame();
    ScopeViewModel model(CalendarDate{2026, 12, 15});
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.LoadFrame(frame));
    }
}
BENCHMARK(BM_LoadFrameOnly);

}  // namespace
}  // namespace wavetrak
