#include "scope/view/SpectrumViewModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scope/ModelDate.h"
#include "scope/render/ScreenGeometry.h"
#include "scope/view/ScopeWindowModel.h"

namespace wavetrak {
namespace {

// CH1 a sine of 50 units peak (2 V at 1 V a division) with `period` points a period at
// 1 ms a division (50 kS/s), so 50 points a period is 1 kHz; CH2 a square of 100 points a
// period (500 Hz).
TScopeFrame SignalFrame(double period = 50, std::uint8_t ch1VoltDiv = 8) {
    TScopeFrame frame = FreshFrame();
    frame.Ch1Pos = 175;
    frame.Ch2Pos = 175;
    frame.Ch1VoltDiv = ch1VoltDiv;
    frame.Ch2VoltDiv = 8;
    frame.Ch1Off = 0;
    frame.Ch2Off = 0;
    frame.TimeBase = 17;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const double x = 2 * 3.14159265358979 * static_cast<double>(i) / period;
        frame.Ch1Data[i] = static_cast<std::uint16_t>(std::lround(177 + 50 * std::sin(x)));
        frame.Ch2Data[i] = static_cast<std::uint16_t>(i % 100 < 50 ? 202 : 152);
    }
    return frame;
}

int XOfFrequency(const Spectrum& spectrum, double hertz) {
    return static_cast<int>(SpectrumXOfBin(
        static_cast<std::size_t>(std::lround(hertz / spectrum.binWidth)), spectrum.rms.size()));
}

// The markers take the bins clicked at, left button the first, right the second, keep
// them over a drag and say their levels and the difference.
TEST(SpectrumViewModel, MarkersAndTheirDifference) {
    SpectrumViewModel page;
    const TScopeFrame frame = SignalFrame();
    page.Show(frame);
    EXPECT_EQ(page.Readouts().markerDelta, "\u0394 ???");
    EXPECT_EQ(page.Readouts().markers[0], "M1 (left button)");
    const Spectrum& shown = page.ShownSpectrum();
    ASSERT_EQ(shown.rms.size(), 251u);
    EXPECT_DOUBLE_EQ(shown.binWidth, 100.0);

    EXPECT_TRUE(page.PressMouse(MouseButton::Left, XOfFrequency(shown, 1000), 50).redraw);
    page.ReleaseMouse();
    EXPECT_EQ(page.Markers()[0], 10u);
    page.PressMouse(MouseButton::Right, PlotLeft, 50);
    EXPECT_TRUE(page.MoveMouse(XOfFrequency(shown, 3000), 60).redraw);
    EXPECT_FALSE(page.MoveMouse(XOfFrequency(shown, 3000), 70).redraw);  // same bin
    page.ReleaseMouse();
    EXPECT_FALSE(page.MoveMouse(PlotLeft, 50).redraw);  // no button held
    EXPECT_EQ(page.Markers()[1], 30u);

    const double m1 = LevelIn(shown.rms[10], page.Choice().unit);
    const double m2 = LevelIn(shown.rms[30], page.Choice().unit);
    char delta[64];
    std::snprintf(delta, sizeof delta, "\u0394 2.000KHz %.2fdB", m2 - m1);
    EXPECT_EQ(page.Readouts().markerDelta, delta);
    EXPECT_EQ(page.Readouts().markers[0].rfind("M1 1.000KHz ", 0), 0u);

    // Volts read the difference in volts; the bins stay where they were.
    page.SelectUnit(SpectrumUnit{SpectrumUnitKind::VoltsRms});
    std::snprintf(delta, sizeof delta, "\u0394 2.000KHz %.4gV", shown.rms[30] - shown.rms[10]);
    EXPECT_EQ(page.Readouts().markerDelta, delta);
    page.SelectWindow(SpectrumWindow::FlatTop, frame);
    EXPECT_EQ(page.Markers()[0], 10u);

    // The picture has the markers' dots in the cursor colour.
    DisplayColors colors;
    colors.Cursor = 0x0000FF;
    ScopeRaster raster;
    page.Paint(colors, raster);
    const std::int64_t x = SpectrumXOfBin(30, shown.rms.size());
    EXPECT_EQ(raster.Pixel(x, PlotTop + 1), colors.Cursor);
    EXPECT_NE(page.Svg(colors).find("id=\"marker2\""), std::string::npos);
}

TEST(SpectrumViewModel, ReadoutsSayTheResolutionPeakAndHarmonics) {
    SpectrumViewModel page;
    page.SelectWindow(SpectrumWindow::FlatTop, TScopeFrame{});
    page.Show(SignalFrame());
    const SpectrumReadouts& r = page.Readouts();
    EXPECT_EQ(r.refusal, "");
    EXPECT_EQ(r.binWidth, "\u0394f 100.00Hz");
    EXPECT_EQ(r.highestFrequency, "to 25.000KHz");
    EXPECT_EQ(r.peak.rfind("Peak 1.000KHz 3.0", 0), 0u) << r.peak;  // 1.41 V RMS: 3.01 dBV

    page.SelectSource(SpectrumSource::Ch2, SignalFrame());
    ASSERT_GE(r.harmonics.size(), 2u);
    EXPECT_EQ(r.peak.rfind("Peak 500.00Hz", 0), 0u) << r.peak;
    EXPECT_EQ(r.harmonics[1].rfind("H3 1.500KHz", 0), 0u) << r.harmonics[1];
    EXPECT_EQ(r.thd.rfind("THD ", 0), 0u);
    EXPECT_NE(r.thd, "THD ???");

    TScopeFrame off = SignalFrame();
    off.Ch2Off = 1;
    page.FrameLoaded(off, false, false);
    EXPECT_NE(r.refusal, "");
    EXPECT_EQ(r.peak, "");
    EXPECT_TRUE(page.ShownSpectrum().rms.empty());
    EXPECT_FALSE(page.PressMouse(MouseButton::Left, 100, 100).redraw);
}

// Frames with new traces go into the average; a frame shown alone starts it afresh.
TEST(SpectrumViewModel, AveragesTheRunsFrames) {
    SpectrumViewModel page;
    page.SelectAveraging({SpectrumAveraging::Linear, 4}, TScopeFrame{});
    page.Show(SignalFrame());
    EXPECT_EQ(page.Readouts().averaged, "Averaged 1 of 4");
    for (int n = 0; n < 5; ++n) page.FrameLoaded(SignalFrame(), true, true);
    EXPECT_EQ(page.Readouts().averaged, "Averaged 4 of 4");
    page.FrameLoaded(SignalFrame(), false, false);
    EXPECT_EQ(page.Readouts().averaged, "Averaged 1 of 4");
    page.FrameLoaded(SignalFrame(), true, true);
    page.ResetAveraging(SignalFrame());
    EXPECT_EQ(page.Readouts().averaged, "Averaged 1 of 4");
}

// The window takes spectra only while its "Spectrum" page is shown, and while running only
// of new traces; showing it takes the frame of the moment, and a history step while
// stopped shows that frame's.
TEST(SpectrumViewModel, WindowComputesOnlyWhileThePageIsShown) {
    class NoLog final : public TrendLogOutput {
        std::string Start(const std::filesystem::path&, std::string_view) override { return {}; }
        std::string Append(std::string_view) override { return {}; }
        void Flush() override {}
        void Stop() override {}
        bool IsOpen() const override { return false; }
        const std::filesystem::path& Path() const override { return path_; }
        std::uint64_t Lines() const override { return 0; }
        std::filesystem::path path_;
    } log;
    ScopeWindowModel window(SomeDay, 10, log);
    std::uint32_t replies = 0;
    window.PressRun(false);
    window.RunStarted();
    for (int n = 0; n < 3; ++n) {
        const ScopeWindowUpdate update = window.FrameArrived(SignalFrame(), true, ++replies, n);
        EXPECT_FALSE(update.spectrum.redraw);
    }
    EXPECT_EQ(window.SpectrumView().Transforms(), 0u);

    EXPECT_TRUE(window.PageShown(ScopePage::Spectrum, true).spectrum.redraw);
    EXPECT_EQ(window.SpectrumView().Transforms(), 1u);
    EXPECT_TRUE(window.FrameArrived(SignalFrame(40), true, ++replies, 4).spectrum.redraw);
    EXPECT_EQ(window.SpectrumView().Transforms(), 2u);
    // A settings reply between two traces brings the same traces: no new spectrum.
    EXPECT_FALSE(window.FrameArrived(SignalFrame(40), true, replies, 4).spectrum.redraw);
    EXPECT_EQ(window.SpectrumView().Transforms(), 2u);
    EXPECT_TRUE(window.SelectSpectrumSource(SpectrumSource::Ch2).spectrum.redraw);
    EXPECT_TRUE(window.SelectSpectrumUnit(SpectrumUnit{SpectrumUnitKind::Dbu}).spectrum.readouts);
    EXPECT_EQ(window.SpectrumView().Transforms(), 3u);  // a unit takes no new spectrum

    window.PageShown(ScopePage::Trend, true);
    window.FrameArrived(SignalFrame(), true, ++replies, 5);
    window.SelectSpectrumWindow(SpectrumWindow::Rectangular);
    EXPECT_EQ(window.SpectrumView().Transforms(), 3u);

    window.PressRun(true);
    window.PageShown(ScopePage::Spectrum, false);
    window.SelectSpectrumSource(SpectrumSource::Ch1);
    EXPECT_EQ(window.SpectrumView().Peaks().peak->bin, 10u);  // the 1 kHz frame of the end
    window.StepHistory(-1, false);  // the frame before the last: 40 points a period
    EXPECT_EQ(window.SpectrumView().Peaks().peak->bin, 12u);  // 1.25 kHz
}

}  // namespace
}  // namespace wavetrak
