/*
 * Checks the spectrum calculation against signals whose result can be worked out by hand. Most
 * tests build samples, run them through SpectrumAnalyser::Transform and read lines back with
 * FindPeaks or compare the bins directly; the rest cover the level units, the CSV text and the
 * averager, which is fed small hand-made spectra. Levels are compared in dBV through Db, so a
 * tolerance there is a ratio, not a voltage.
 */
#include "scope/spectrum/Spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "scope/spectrum/SpectrumAverager.h"
#include "scope/spectrum/SpectrumCsv.h"
#include "scope/spectrum/SpectrumPeaks.h"
#include "scope/spectrum/SpectrumUnit.h"

namespace wavetrak {
namespace {

// 500 samples at 1 MS/s give bins 2 kHz wide and 500 / 2 + 1 = 251 of them, from 0 to 500 kHz. Bin
// 50 is therefore 100 kHz.
constexpr double Rate = 1e6;
constexpr std::size_t Length = 500;
const SpectrumUnit Dbv{SpectrumUnitKind::Dbv};

// The frequency is given in bins. A whole number fits complete periods into the record, so the
// line falls on one bin; 50.5 leaves half a period over and spreads the line to its neighbours.
// The phase of 0.3 starts the record away from a zero crossing.
SpectrumSamples Sine(double bin, double peakVolts, double offsetVolts = 0) {
    SpectrumSamples samples;
    samples.sampleRate = Rate;
    for (std::size_t i = 0; i < Length; ++i) {
        const double x = 2 * std::numbers::pi * bin * static_cast<double>(i) / Length;
        samples.volts.push_back(offsetVolts + peakVolts * std::sin(x + 0.3));
    }
    return samples;
}

double Db(double rms) {
    return LevelIn(rms, Dbv);
}

// A 1 V sine reads -3.0103 dBV at its bin with every window; between two bins the peak's
// frequency is found between them and the flat-top still reads the level.
TEST(Spectrum, SineReadsItsFrequencyAndLevelWithEachWindow) {
    struct Case {
        SpectrumWindow window;
        double offBinLevelDb;    // allowed error of the level half-way between bins
        double offBinFrequency;  // allowed error of the frequency, in bins
    };
    const Case cases[] = {
        {SpectrumWindow::Rectangular, 0.05, 0.01},
        {SpectrumWindow::Hann, 0.05, 0.01},
        {SpectrumWindow::FlatTop, 0.1, 0.05},
        {SpectrumWindow::BlackmanHarris, 0.05, 0.01},
    };
    const double rmsDb = Db(1 / std::numbers::sqrt2);
    SpectrumAnalyser analyser;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SpectrumWindowName(c.window)));
        // The offset of 0.5 V belongs in bin 0 and must not disturb the line at bin 50. Bin 0 has
        // no mirror image at a negative frequency, so it is not scaled up as the bins of a sine
        // are.
        const Spectrum onBin = analyser.Transform(Sine(50, 1, 0.5), c.window);
        ASSERT_EQ(onBin.rms.size(), 251u);
        EXPECT_DOUBLE_EQ(onBin.binWidth, 2000);
        const SpectrumPeaks peaks = FindPeaks(onBin);
        ASSERT_TRUE(peaks.peak);
        EXPECT_EQ(peaks.peak->bin, 50u);
        EXPECT_NEAR(peaks.peak->frequency, 100e3, 1e-6);
        EXPECT_NEAR(Db(peaks.peak->rms), rmsDb, 1e-6);
        EXPECT_NEAR(onBin.rms[0], 0.5, 1e-9);  // the mean, not doubled

        const Spectrum between = analyser.Transform(Sine(50.5, 1), c.window);
        const SpectrumPeaks offPeaks = FindPeaks(between);
        EXPECT_NEAR(offPeaks.peak->frequency / between.binWidth, 50.5, c.offBinFrequency);
        EXPECT_NEAR(Db(offPeaks.peak->rms), rmsDb, c.offBinLevelDb);
    }
    // This takes the highest bin itself, without the estimate between bins that FindPeaks makes.
    // The flat-top's wide, level top keeps even the bins half a bin away within 0.1 dB; a Hann
    // window would read about 1.4 dB low there.
    const Spectrum flat = analyser.Transform(Sine(50.5, 1), SpectrumWindow::FlatTop);
    EXPECT_NEAR(Db(*std::max_element(flat.rms.begin(), flat.rms.end())), rmsDb, 0.1);
}

TEST(Spectrum, WindowsSayTheirResolutionBandwidth) {
    // The values are bandwidths in bins, which is why the result is divided by the bin width. With
    // bins of 2 kHz the flat-top's 3.77 is about 7.5 kHz: a steadier level is paid for with a
    // coarser resolution.
    const std::pair<SpectrumWindow, double> cases[] = {{SpectrumWindow::Rectangular, 1.0},
                                                       {SpectrumWindow::Hann, 1.5},
                                                       {SpectrumWindow::FlatTop, 3.77},
                                                       {SpectrumWindow::BlackmanHarris, 2.00}};
    SpectrumAnalyser analyser;
    for (const auto& [window, bins] : cases) {
        const Spectrum s = analyser.Transform(Sine(10, 1), window);
        EXPECT_NEAR(s.resolutionBandwidth / s.binWidth, bins, 0.01) << SpectrumWindowName(window);
        EXPECT_DOUBLE_EQ(s.highestFrequency, Rate / 2);
    }
}

// A square wave has only odd harmonics, the third 1/3 and the fifth 1/5 of the
// fundamental: 9.54 dB and 13.98 dB below it.
TEST(Spectrum, SquareWaveHasItsOddHarmonics) {
    SpectrumSamples square;
    square.sampleRate = Rate;
    // A period is 100 samples, so the record holds five whole periods. The fundamental is bin 5,
    // or 10 kHz, and its harmonics fall on bins 10, 15, 20 and 25. Nothing leaks with the
    // rectangular window, which lets the even harmonics be required 200 dB down.
    for (std::size_t i = 0; i < Length; ++i) square.volts.push_back(i % 100 < 50 ? 1.0 : -1.0);
    SpectrumAnalyser analyser;
    const SpectrumPeaks peaks = FindPeaks(analyser.Transform(square, SpectrumWindow::Rectangular));
    ASSERT_TRUE(peaks.peak);
    EXPECT_NEAR(peaks.peak->frequency, 10e3, 1e-6);
    // The list starts at the second harmonic, so index n holds harmonic n + 2, and the four
    // entries reach the fifth.
    ASSERT_EQ(peaks.harmonics.size(), 4u);
    const double fundamental = Db(peaks.peak->rms);
    EXPECT_LT(Db(peaks.harmonics[0].line.rms), fundamental - 200);  // the 2nd
    // The tolerance is needed because a sampled square is not the ideal one: with 100 points a
    // period the third harmonic is sin(π/100) / sin(3π/100) = 0.3338 of the fundamental, or 9.53
    // dB below it.
    EXPECT_NEAR(fundamental - Db(peaks.harmonics[1].line.rms), 9.54, 0.05);
    EXPECT_LT(Db(peaks.harmonics[2].line.rms), fundamental - 200);  // the 4th
    EXPECT_NEAR(fundamental - Db(peaks.harmonics[3].line.rms), 13.98, 0.05);
    EXPECT_NEAR(peaks.harmonics[3].line.frequency, 50e3, 1e-6);
    // (1/9 + 1/25) ^ 0.5 of the fundamental.
    EXPECT_NEAR(*peaks.thdPercent, 100 * std::sqrt(1.0 / 9 + 1.0 / 25), 0.2);
}

// A sine's second harmonic is read at twice its frequency, not at a small tone a bin and a
// half beside it.
TEST(Spectrum, AHarmonicIsReadAtItsOwnFrequency) {
    SpectrumSamples samples = Sine(10, 1);
    // The sine is at 20 kHz and its second harmonic at bin 20, 40 kHz. This tone sits at 43 kHz,
    // 60 dB below the sine, so a search for the largest line near 40 kHz would be drawn to it and
    // miss both the frequency and the level expected below.
    const SpectrumSamples tone = Sine(21.5, 0.001);
    for (std::size_t i = 0; i < Length; ++i) samples.volts[i] += tone.volts[i];
    SpectrumAnalyser analyser;
    const SpectrumPeaks peaks = FindPeaks(analyser.Transform(samples, SpectrumWindow::Hann));
    ASSERT_TRUE(peaks.peak);
    ASSERT_FALSE(peaks.harmonics.empty());
    EXPECT_NEAR(peaks.harmonics[0].line.frequency, 2 * peaks.peak->frequency, 1e-6);
    EXPECT_LT(Db(peaks.harmonics[0].line.rms), Db(peaks.peak->rms) - 60);
}

TEST(Spectrum, UnitsReadTheSameLevel) {
    const double rms = 0.5;
    EXPECT_NEAR(LevelIn(rms, Dbv), -6.0206, 1e-4);
    EXPECT_NEAR(LevelIn(rms, {SpectrumUnitKind::Dbu}), -3.8021, 1e-4);
    EXPECT_DOUBLE_EQ(LevelIn(rms, {SpectrumUnitKind::VoltsRms}), 0.5);
    // dBm depends on the load: 0.5 V into 50 ohms is 0.25 / 50 = 5 mW, or 6.99 dBm. Into 600 ohms
    // it is 0.417 mW, the same number as in dBu, whose reference is the voltage giving 1 mW in 600
    // ohms.
    EXPECT_NEAR(LevelIn(rms, {SpectrumUnitKind::Dbm, 50}), 6.9897, 1e-4);
    EXPECT_NEAR(LevelIn(rms, {SpectrumUnitKind::Dbm, 600}), -3.8021, 1e-4);
    // The logarithm of zero is minus infinity, so an empty bin reads a floor of -240 instead.
    EXPECT_DOUBLE_EQ(LevelIn(0, Dbv), -240);
    EXPECT_EQ(SpectrumUnitText({SpectrumUnitKind::Dbm}), "dBm at 50 ohms");
}

TEST(Spectrum, CsvHasABinALineFromZeroToHalfTheRate) {
    SpectrumAnalyser analyser;
    const std::string csv = SpectrumCsv(analyser.Transform(Sine(50, 1), SpectrumWindow::Hann),
                                        SpectrumSource::Ch2, Dbv);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "frequency (Hz),CH2 (dBV)");
    // One header line and 251 bins, each ended by a line feed.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 252);
    EXPECT_NE(csv.find("\n100000,-3.0103\n"), std::string::npos);
    EXPECT_TRUE(csv.ends_with("\n500000,-240.0000\n") ||
                csv.find("\n500000,") != std::string::npos);
}

// Linear averaging is the mean of the squares of the last N; exponential weighs each new
// one 1/N; peak hold keeps the highest. A spectrum unlike the ones before starts afresh.
TEST(SpectrumAverager, CombinesAndStartsAfresh) {
    Spectrum one;
    one.binWidth = 1;
    one.rms = {1, 3};
    Spectrum two = one;
    two.rms = {3, 1};
    struct Case {
        SpectrumAveraging mode;
        std::size_t count;
        std::vector<double> afterThree;  // one, two, one
    };
    // First value, linear over two: the last two squares are 9 and 1, mean 5. With room for eight,
    // the sum is divided by the three present: 11 / 3. Exponential with N = 2 goes 1, (1 + 9) / 2
    // = 5, (5 + 1) / 2 = 3, so the order of the spectra matters there.
    const Case cases[] = {
        {SpectrumAveraging::Linear, 2, {std::sqrt(5.0), std::sqrt(5.0)}},
        {SpectrumAveraging::Linear, 8, {std::sqrt(11.0 / 3), std::sqrt(19.0 / 3)}},
        {SpectrumAveraging::Exponential, 2, {std::sqrt(3.0), std::sqrt(7.0)}},
        {SpectrumAveraging::PeakHold, 8, {3, 3}},
        {SpectrumAveraging::None, 8, {1, 3}},
    };
    for (const Case& c : cases) {
        SpectrumAverager averager;
        averager.SetSettings({c.mode, c.count});
        averager.Add(one, SpectrumSource::Ch1);
        averager.Add(two, SpectrumSource::Ch1);
        const Spectrum& combined = averager.Add(one, SpectrumSource::Ch1);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_NEAR(combined.rms[k], c.afterThree[k], 1e-12) << static_cast<int>(c.mode);
        }
    }
    SpectrumAverager averager;
    averager.SetSettings({SpectrumAveraging::PeakHold, 4});
    averager.Add(two, SpectrumSource::Ch1);
    EXPECT_EQ(averager.Add(one, SpectrumSource::Ch2).rms, one.rms);  // another source
    Spectrum finer = one;
    finer.binWidth = 0.5;
    EXPECT_EQ(averager.Add(finer, SpectrumSource::Ch2).rms, one.rms);  // another rate
    finer.rms = two.rms;
    EXPECT_EQ(averager.Add(finer, SpectrumSource::Ch2).rms, (std::vector<double>{3, 3}));
    // The values alone cannot show that the narrower bins started afresh, since holding {1, 3}
    // over {1, 3} looks the same. The count can: only the two spectra with bins of 0.5 are in it.
    EXPECT_EQ(averager.Count(), 2u);
    averager.Reset();
    EXPECT_EQ(averager.Add(one, SpectrumSource::Ch2).rms, one.rms);
}

}  // namespace
}  // namespace wavetrak
