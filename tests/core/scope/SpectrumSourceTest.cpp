/*
 * Checks how a frame's trace becomes the input of a spectrum, and which frames are refused.
 * SineFrame draws a known sine into CH1, SamplesOf turns the chosen source into volts with a
 * sample rate, and two tests go on through SpectrumAnalyser and FindPeaks to see the sine come out
 * at the right frequency. A result carries either samples or a refusal text, so the samples are
 * asserted before they are read.
 */
#include "scope/spectrum/SpectrumSource.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scope/spectrum/Spectrum.h"
#include "scope/spectrum/SpectrumPeaks.h"

namespace wavetrak {
namespace {

// CH1 at position 175 (0 V at sample 177), 1 V a division (40 mV a sample unit): a sine of
// 50 units peak with `period` points a period.
TScopeFrame SineFrame(std::uint8_t timeBase, double period) {
    TScopeFrame frame = FreshFrame();
    frame.Ch1Pos = 175;
    frame.Ch1VoltDiv = 8;
    frame.Ch1Probe = 0;
    frame.TimeBase = timeBase;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const double x = 2 * 3.14159265358979 * static_cast<double>(i) / period;
        // Rounding to whole units puts a point up to half a unit, 20 mV, off the ideal sine, so
        // the level is compared with a tolerance.
        frame.Ch1Data[i] = static_cast<std::uint16_t>(std::lround(177 + 50 * std::sin(x)));
    }
    return frame;
}

TEST(SpectrumSource, SamplesAreTheFramesVoltsAtItsOwnRate) {
    const SpectrumSamplesResult read = SamplesOf(SineFrame(17, 50), SpectrumSource::Ch1);
    ASSERT_TRUE(read.samples) << read.refusal;
    EXPECT_EQ(read.samples->volts.size(), 500u);
    EXPECT_DOUBLE_EQ(read.samples->sampleRate, 50e3);  // 1 ms a division
    EXPECT_DOUBLE_EQ(read.samples->volts[0], 0.0);
    SpectrumAnalyser analyser;
    const SpectrumPeaks peaks =
        FindPeaks(analyser.Transform(*read.samples, SpectrumWindow::FlatTop));
    // 500 points at 50 kS/s give bins 100 Hz wide, and 50 points a period make 1 kHz, exactly bin
    // 10. The 50 units of amplitude are 2 V peak, hence 2 / sqrt(2) V RMS.
    EXPECT_NEAR(peaks.peak->frequency, 1000, 1e-6);
    EXPECT_NEAR(peaks.peak->rms, 2 / std::sqrt(2.0), 0.01);
}

// At 0.25 us a division each sample fills two points: the spectrum has 250 samples at
// 100 MS/s, so a line of 50 points a period (4 MHz) is at bin 10 of 126.
TEST(SpectrumSource, HalfRateTimeBaseTakesEachSampleOnce) {
    TScopeFrame frame = SineFrame(6, 50);
    // Odd points repeat the even ones before them, as this time base delivers them. Counting the
    // repeats as samples would give 500 at 200 MS/s; taken once, 250 samples at 100 MS/s make bins
    // of 400 kHz, and 10 of those are 4 MHz.
    for (std::size_t i = 0; i < TracePoints; i += 2) frame.Ch1Data[i + 1] = frame.Ch1Data[i];
    const SpectrumSamplesResult read = SamplesOf(frame, SpectrumSource::Ch1);
    ASSERT_TRUE(read.samples);
    EXPECT_EQ(read.samples->volts.size(), 250u);
    EXPECT_DOUBLE_EQ(read.samples->sampleRate, 100e6);
    SpectrumAnalyser analyser;
    const Spectrum spectrum = analyser.Transform(*read.samples, SpectrumWindow::Hann);
    EXPECT_EQ(spectrum.rms.size(), 126u);
    EXPECT_DOUBLE_EQ(spectrum.highestFrequency, 50e6);
    EXPECT_EQ(FindPeaks(spectrum).peak->bin, 10u);
    EXPECT_NEAR(FindPeaks(spectrum).peak->frequency, 4e6, 1e-3);
}

TEST(SpectrumSource, RefusesWhatHasNoSpectrum) {
    struct Case {
        const char* what;
        void (*damage)(TScopeFrame&);
        SpectrumSource source;
        const char* refusal;
    };
    const Case cases[] = {
        {"CH1 off", [](TScopeFrame& f) { f.Ch1Off = 1; }, SpectrumSource::Ch1, "CH1 is off."},
        {"CH2 off", [](TScopeFrame& f) { f.Ch2Off = 1; }, SpectrumSource::Ch2, "CH2 is off."},
        {"maths off", [](TScopeFrame& f) { f.MathMode = 0; }, SpectrumSource::Math,
         "The maths is off."},
        {"time base", [](TScopeFrame& f) { f.TimeBase = 29; }, SpectrumSource::Ch1,
         "The frame's time base is damaged; it has no sample rate."},
        {"volts", [](TScopeFrame& f) { f.Ch1VoltDiv = 11; }, SpectrumSource::Ch1,
         "The frame's volts per division is damaged."},
    };
    for (const Case& c : cases) {
        TScopeFrame frame = SineFrame(17, 50);
        c.damage(frame);
        const SpectrumSamplesResult read = SamplesOf(frame, c.source);
        EXPECT_FALSE(read.samples) << c.what;
        EXPECT_EQ(read.refusal, c.refusal) << c.what;
    }
    TScopeFrame maths = SineFrame(17, 50);
    maths.MathMode = 4;  // -CH1
    maths.Ch2Off = 0;
    const SpectrumSamplesResult read = SamplesOf(maths, SpectrumSource::Math);
    ASSERT_TRUE(read.samples) << read.refusal;
    // Point 10 lies well off the zero line, so the sign shows: 177 + 50 sin(72°) rounds to 225,
    // which is 48 units or 1.92 V, and the maths must read -1.92 V.
    EXPECT_DOUBLE_EQ(read.samples->volts[10],
                     -SamplesOf(maths, SpectrumSource::Ch1).samples->volts.at(10));
}

}  // namespace
}  // namespace wavetrak
