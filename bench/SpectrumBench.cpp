// What the spectrum costs a running window for each frame: the samples taken from the
// frame, the transform, the peak and harmonics, and the averaging; and the statistics of
// every measurement, fed from what the frame load has measured already.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "scope/measure/Measurements.h"
#include "scope/measure/MoreMeasurements.h"
#include "scope/spectrum/Spectrum.h"
#include "scope/spectrum/SpectrumAverager.h"
#include "scope/spectrum/SpectrumPeaks.h"
#include "scope/statistics/MeasurementStatistics.h"

namespace wavetrak {
namespace {

// A 1 kHz sine on CH1 at 1 ms/div, 1 V/div: 500 samples at 50 kS/s.
TScopeFrame SineFrame() {
    TScopeFrame frame = FreshFrame();
    frame.TimeBase = 17;
    frame.Ch1VoltDiv = frame.Ch2VoltDiv = 8;
    frame.Ch1Off = frame.Ch2Off = 0;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const double phase = 2 * std::numbers::pi * static_cast<double>(i) / 50.0;
        frame.Ch1Data[i] = static_cast<std::uint16_t>(std::lround(177 + 50 * std::sin(phase)));
        frame.Ch2Data[i] = static_cast<std::uint16_t>(i % 50 < 25 ? 114 : 77);
    }
    return frame;
}

// The transform alone, of 500 samples in a Hann window.
void BM_SpectrumTransform(benchmark::State& state) {
    const SpectrumSamples samples = *SamplesOf(SineFrame(), SpectrumSource::Ch1).samples;
    SpectrumAnalyser analyser;
    for (auto _ : state)
        benchmark::DoNotOptimize(analyser.Transform(samples, SpectrumWindow::Hann));
}
BENCHMARK(BM_SpectrumTransform);

// One frame's spectrum as a live page would take it: samples, transform, averaging, peaks.
void BM_SpectrumOfAFrame(benchmark::State& state) {
    const TScopeFrame frame = SineFrame();
    SpectrumAnalyser analyser;
    SpectrumAverager averager;
    averager.SetSettings({SpectrumAveraging::Exponential, 8});
    for (auto _ : state) {
        const SpectrumSamplesResult samples = SamplesOf(frame, SpectrumSource::Ch1);
        const Spectrum& averaged = averager.Add(
            analyser.Transform(*samples.samples, SpectrumWindow::FlatTop), SpectrumSource::Ch1);
        benchmark::DoNotOptimize(FindPeaks(averaged));
    }
}
BENCHMARK(BM_SpectrumOfAFrame);

// The more measurements of a frame, measured with the table at each load.
void BM_MoreMeasurements(benchmark::State& state) {
    const TScopeFrame frame = SineFrame();
    ScopeDisplayState display;
    display.Ch1VoltSelection = display.Ch2VoltSelection = 8;
    display.TimeSelection = 17;
    for (auto _ : state) benchmark::DoNotOptimize(MeasureMore(frame, display));
}
BENCHMARK(BM_MoreMeasurements);

// The statistics' share of a frame: the table's texts read as numbers, then added.
void BM_StatisticsOfAFrame(benchmark::State& state) {
    TScopeFrame frame = SineFrame();
    ScopeDisplayState display;
    display.Ch1VoltSelection = display.Ch2VoltSelection = 8;
    display.TimeSelection = 17;
    const ParameterLabels labels = MeasureFrame(frame, 8, 8, 17);
    const MoreMeasurements more = MeasureMore(frame, display);
    MeasurementStatistics statistics;
    for (auto _ : state) {
        statistics.Add(ReadingsOf(labels, more), ScalesOf(frame, display));
        benchmark::DoNotOptimize(statistics.Frames());
    }
}
BENCHMARK(BM_StatisticsOfAFrame);

}  // namespace
}  // namespace wavetrak
