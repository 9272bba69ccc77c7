/*
 * Drives a scope window with synthetic serial replies and checks what the spectrum page and the
 * statistics strip make of them. A reply text is fed to the host's link and a poll tick follows,
 * after which the tests read the window's labels, pictures and height. Spectrum pictures are
 * compared with ones drawn afresh from the window's current frame, so a stale picture fails. The
 * window has to be activated, its setup finished and its run button clicked before replies count
 * as frames.
 */
#include "ScopeWindowAnalysisTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "ScopeScreen.h"
#include "SpectrumPage.h"
#include "StatisticsStrip.h"
#include "scope/spectrum/SpectrumPicture.h"

namespace wavetrak::testing {
namespace {

std::string SignalReply(double period) {
    // The literal is split because a hex escape takes in as many hex digits as follow it:
    // "\x020203" would be one character, not a start byte and four digits.
    std::string reply =
        "\x02"
        "0203"
        "1000";
    for (int i = 0; i < 500; ++i) {
        // Levels run from 100 to 200, so a field has three digits. A period of 50 puts 10 whole
        // cycles in the 500 points, 25 puts in 20.
        const double level = 150 + 50 * std::sin(2 * 3.14159265358979 * i / period);
        reply += QString::asprintf("%03d", static_cast<int>(std::lround(level))).toStdString();
    }
    // Five cycles of the square in 500 points place its fundamental in bin 5 and its third
    // harmonic in bin 15.
    for (int i = 0; i < 500; ++i) reply += i % 100 < 50 ? "175" : "125";
    return reply + "\x03";
}

// The picture the core draws of a frame's spectrum, taken here from scratch.
ScopeRaster SpectrumPictureOf(const TScopeFrame& frame, SpectrumSource source,
                              SpectrumWindow window, const DisplayColors& colors) {
    SpectrumAnalyser analyser;
    const Spectrum spectrum = analyser.Transform(*SamplesOf(frame, source).samples, window);
    const SpectrumPeaks peaks = FindPeaks(spectrum);
    // The unit stays at its default and no marker is set, so the result can match the page only
    // until the test changes the unit or places a marker.
    const SpectrumUnit unit;
    SpectrumScene scene{spectrum, peaks, unit, PlotScaleFor(spectrum, unit)};
    scene.trace = source == SpectrumSource::Ch1 ? colors.Ch1 : colors.Ch2;
    scene.grid = colors.Grid;
    scene.marker = colors.Cursor;
    ScopeRaster raster;
    DrawSpectrum(scene, raster);
    return raster;
}

bool SamePicture(const ScopeRaster& a, const ScopeRaster& b) {
    for (int y = 0; y < ScopeRaster::Height; ++y)
        for (int x = 0; x < ScopeRaster::Width; ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

// Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is emitted
// by hand to reach slots connected to it.
void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

}  // namespace

TfrmOSCChild* ScopeWindowAnalysisTest::OpenRunning(int slot) {
    TfrmOSCChild* window = Open(slot);
    window->FormActivate();
    window->SetupFinished();
    QTest::mouseClick(window->Controls().BitBtn1, Qt::LeftButton);
    return window;
}

void ScopeWindowAnalysisTest::Acquire(double period) {
    const std::string reply = SignalReply(period);
    // The reply is a local string that the link sees through a byte view, so it has to outlive
    // both calls. One reply and one tick add one frame to the counts checked below.
    host_->link.ReceiveBytes({reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size()});
    host_->link.PollTick();
}

void ScopeWindowAnalysisTest::spectrumPageFollowsTrendAndRedrawsOnItsChoices() {
    TfrmOSCChild* window = OpenRunning(0);
    const ScopeWindowControls& c = window->Controls();
    SpectrumPage& page = window->Spectrum();
    QCOMPARE(c.PageControl1->count(), 5);
    QCOMPARE(c.PageControl1->indexOf(c.TabSheet4), 3);
    QCOMPARE(c.PageControl1->indexOf(&page), 4);
    QCOMPARE(c.PageControl1->tabText(4), QString("Spectrum"));
    // Every tab in view beside the notes' corner, none behind the tab bar's scroll buttons.
    const QTabBar* tabs = c.PageControl1->tabBar();
    QVERIFY(tabs->isVisible());
    QVERIFY(tabs->tabRect(4).right() < tabs->width());

    // The frame's time base is 2 ns a division: 25 GS/s, 50 MHz a bin.
    // Behind another page a frame costs no spectrum.
    Acquire(50);
    QCOMPARE(window->Spectrum().Peak->text(), QString());
    // No reply arrives between this switch and the checks, so showing the page must itself compute
    // the spectrum of the frame already held. Ten cycles mean bin 10, or 500 MHz.
    c.PageControl1->setCurrentWidget(&page);
    QCOMPARE(page.Refusal->text(), QString());
    QVERIFY(page.Peak->text().startsWith("Peak 500.000MHz "));
    QVERIFY(SamePicture(page.Picture(), SpectrumPictureOf(window->Frame(), SpectrumSource::Ch1,
                                                          SpectrumWindow::Hann, host_->colors)));
    // Live while running.
    Acquire(25);
    QVERIFY(page.Peak->text().startsWith("Peak 1.000GHz "));

    // Index 1 is CH2, whose square peaks in bin 5, 250 MHz; three times that is the 750 MHz of H3.
    Choose(page.SourceChoice, 1);
    QVERIFY(page.Peak->text().startsWith("Peak 250.000MHz "));
    QVERIFY(page.Harmonics[1]->text().startsWith("H3 750.000MHz "));
    QVERIFY(SamePicture(page.Picture(), SpectrumPictureOf(window->Frame(), SpectrumSource::Ch2,
                                                          SpectrumWindow::Hann, host_->colors)));
    Choose(page.WindowChoice, 2);
    QVERIFY(SamePicture(page.Picture(), SpectrumPictureOf(window->Frame(), SpectrumSource::Ch2,
                                                          SpectrumWindow::FlatTop, host_->colors)));
    const QString decibels = page.Peak->text();
    Choose(page.UnitChoice, 2);
    QVERIFY(page.Peak->text().endsWith("V"));
    // "dBV" ends in "V" as well, so the check before this one would also pass on a decibel text.
    QVERIFY(!page.Peak->text().endsWith("dBV"));
    QVERIFY(page.Peak->text() != decibels);

    // A marker where the left button is pressed.
    const std::size_t bins =
        SamplesOf(window->Frame(), SpectrumSource::Ch2).samples->volts.size() / 2 + 1;
    // The click lands on bin 5 of the 251 that 500 samples give, hence 5 x 50 MHz = 250 MHz on the
    // marker.
    QTest::mouseClick(page.Screen, Qt::LeftButton, {},
                      QPoint(static_cast<int>(SpectrumXOfBin(5, bins)), 100));
    QVERIFY(page.Markers[0]->text().startsWith("M1 250.000MHz "));
}

void ScopeWindowAnalysisTest::statisticsToggleGrowsTheWindowAndResetClearsTheTable() {
    TfrmOSCChild* window = OpenRunning(0);
    StatisticsStrip& strip = window->Statistics();
    QCOMPARE(window->height(), TfrmOSCChild::ClientHeight);
    QVERIFY(strip.isHidden());
    // These frames come in while the strip is hidden, yet the table must count 3 once it opens:
    // gathering does not depend on the strip being shown.
    for (int n = 0; n < 3; ++n) Acquire(50);

    strip.Toggle->click();
    QVERIFY(!strip.isHidden());
    QCOMPARE(window->height(), TfrmOSCChild::ClientHeight + StatisticsStrip::StripHeight);
    QCOMPARE(strip.Headers[0]->text(), QString("P.P"));
    QCOMPARE(strip.Cells[0][0]->text(), QString("3"));  // frames since RUN
    QCOMPARE(strip.Note->text(), QString("Since RUN or Reset: 3 frames"));
    Acquire(40);
    QCOMPARE(strip.Cells[0][0]->text(), QString("4"));

    strip.Reset->click();
    QCOMPARE(strip.Cells[0][0]->text(), QString("0"));
    QCOMPARE(strip.Cells[1][0]->text(), QString("???"));
    Acquire(50);
    QCOMPARE(strip.Cells[0][0]->text(), QString("1"));

    Choose(strip.TableChoice, 1);
    QCOMPARE(strip.Headers[0]->text(), QString("DUTY"));

    strip.Toggle->click();
    QVERIFY(strip.isHidden());
    QCOMPARE(window->height(), TfrmOSCChild::ClientHeight);
}

}  // namespace wavetrak::testing
