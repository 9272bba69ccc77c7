#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "scope/ChannelMaths.h"
#include "scope/ScopeViewModel.h"

namespace wavetrak {
namespace {

// Two sine waves of five periods at 1 ms/div, with the sum of the channels on.
TScopeFrame RealisticFrame() {
    TScopeFrame frame = FreshFrame();
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const double phase = 2 * std::numbers::pi * 5 * static_cast<double>(i) / TracePoints;
        frame.Ch1Data[i] = static_cast<std::uint16_t>(std::lround(177 + 60 * std::sin(phase)));
        frame.Ch2Data[i] = static_cast<std::uint16_t>(std::lround(77 + 30 * std::cos(phase)));
    }
    frame.TimeBase = 17;
    frame.Ch1VoltDiv = 8;
    frame.Ch2VoltDiv = 7;
    frame.HorzPos = 130;
    frame.MathMode = MathCh1PlusCh2;
    return frame;
}

// What a window does with each received frame: copy, texts, measurements, maths, render.
void BM_LoadFrameAndRender(benchmark::State& state) {
    ScopeViewModel model(CalendarDate{2026, 1, 1});
    const TScopeFrame frame = RealisticFrame();
    const DisplayColors colors;
    ScopeRaster bitmap;
    ScopeRaster screen;
    for (auto _ : state) {
        model.Paint(model.LoadFrame(frame), colors, bitmap, screen);
        benchmark::DoNotOptimize(screen);
    }
}
BENCHMARK(BM_LoadFrameAndRender);

void BM_LoadFrameOnly(benchmark::State& state) {
    ScopeViewModel model(CalendarDate{2026, 1, 1});
    const TScopeFrame frame = RealisticFrame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.LoadFrame(frame));
    }
}
BENCHMARK(BM_LoadFrameOnly);

}  // namespace
}  // namespace wavetrak
