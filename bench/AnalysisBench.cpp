// What a running window's persistence and mask test cost a frame: the persistence map
// sliding on by one frame (the newest added, the one N frames back taken out), the shaded
// points drawn under the live traces, and a frame tested against the reference's band.
#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <numbers>

#include "base/DisplayColors.h"
#include "scope/mask/MaskBand.h"
#include "scope/mask/MaskTest.h"
#include "scope/persistence/PersistenceMap.h"

namespace wavetrak {
namespace {

// A 1 kHz sine on CH1 and a square on CH2 at 1 ms/div, drawn as vectors; the phase moves
// from frame to frame as an untriggered trace would.
TScopeFrame SineFrame(int shift) {
    TScopeFrame frame = FreshFrame();
    frame.TimeBase = 17;
    frame.Ch1VoltDiv = frame.Ch2VoltDiv = 8;
    frame.DisplayType = 1;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const double phase = 2 * std::numbers::pi * static_cast<double>(i + shift % 7) / 50.0;
        frame.Ch1Data[i] = static_cast<std::uint16_t>(std::lround(177 + 50 * std::sin(phase)));
        frame.Ch2Data[i] = static_cast<std::uint16_t>((i + shift % 7) % 50 < 25 ? 114 : 77);
    }
    return frame;
}

// The sliding window of the last 100 frames, as each traced frame of a run moves it.
void BM_PersistenceSlideOneFrame(benchmark::State& state) {
    constexpr std::size_t Frames = 100;
    PersistenceMap map;
    std::deque<TScopeFrame> held;
    for (std::size_t i = 0; i < Frames; ++i) {
        held.push_back(SineFrame(static_cast<int>(i)));
        map.Add(held.back());
    }
    int next = static_cast<int>(Frames);
    for (auto _ : state) {
        held.push_back(SineFrame(next++));
        map.Add(held.back());
        map.Remove(held.front(), Frames);
        held.pop_front();
        benchmark::DoNotOptimize(map);
    }
}
BENCHMARK(BM_PersistenceSlideOneFrame);

void BM_PersistenceShading(benchmark::State& state) {
    PersistenceMap map;
    for (int i = 0; i < 100; ++i) map.Add(SineFrame(i));
    const DisplayColors colors;
    ScopeRaster raster;
    for (auto _ : state) {
        DrawPersistenceShading(map, colors, raster);
        benchmark::DoNotOptimize(raster);
    }
}
BENCHMARK(BM_PersistenceShading);

void BM_MaskTestFrame(benchmark::State& state) {
    const TScopeFrame reference = SineFrame(0);
    const TScopeFrame live = SineFrame(1);
    for (auto _ : state) {
        const MaskResult result = TestMask(live, ReferenceMask(reference, live, {0.2, 0.0001}));
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_MaskTestFrame);

}  // namespace
}  // namespace wavetrak
