// wavetrak_doc_shots: the pictures of the README, taken from the real windows against
// kx2600-sim and cut from the screen with the window manager's frames: the main window with
// two scope windows (window 1 live), the same with eleven windows tiled, the About, port,
// colour and print content dialogs, the Spectrum page of window 1 (CH1's sine, CH2's square) and
// its statistics strip. usage: wavetrak_doc_shots SAMPLE.DSO OUT_FOLDER (under Xvfb
// with a window manager, e.g. openbox).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "AppIcon.h"
#include "D2xxBackendChoice.h"
#include "DemoDriver.h"
#include "DemoSimulator.h"
#include "ScopeScreen.h"
#include "SpectrumPage.h"
#include "StatisticsStrip.h"
#include "TfrmAbout.h"
#include "TfrmColorSet.h"
#include "TfrmCommSet.h"
#include "TfrmMain.h"
#include "TfrmOSCChild.h"
#include "TfrmPrintSetup.h"
#include "files/DataFile.h"
#include "files/SettingsFile.h"
#include "scope/spectrum/SpectrumPicture.h"

using namespace wavetrak;

namespace {

// The window as the screen shows it, frame and title bar included.
bool Shoot(const QWidget& widget, const QString& file) {
    QTest::qWait(700);
    const QRect frame = widget.frameGeometry();
    std::printf("%s: %dx%d at %d,%d\n", qPrintable(file), frame.width(), frame.height(), frame.x(),
                frame.y());
    return widget.screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(file);
}

template <typename Dialog>
bool ShootDialog(TfrmMain& window, const QString& file) {
    QTest::qWait(300);
    auto* dialog = window.findChild<Dialog*>();
    if (dialog == nullptr || !Shoot(*dialog, file)) return false;
    dialog->close();
    return true;
}

// A scope window with its frame and title bar, drawn by itself, so it shows whole where the
// main window's area cuts it.
bool ShootScope(TfrmOSCChild& scope, const QString& file) {
    QTest::qWait(1500);
    QWidget* frame = scope.parentWidget() != nullptr ? scope.parentWidget() : &scope;
    std::printf("%s: %dx%d\n", qPrintable(file), frame->width(), frame->height());
    return frame->grab().save(file);
}

// The Spectrum page of a running window on each channel, a marker on each, then the
// statistics strip under the Scope page.
bool ShootAnalysis(TfrmOSCChild& scope, const QString& out) {
    SpectrumPage& page = scope.Spectrum();
    scope.Controls().PageControl1->setCurrentWidget(&page);
    page.WindowChoice->setCurrentIndex(2);  // flat-top: the levels read true
    emit page.WindowChoice->activated(2);
    // M1 on the fundamental, M2 on its third harmonic.
    QTest::qWait(500);
    const SpectrumViewModel& model = page.Model();
    if (model.Peaks().peak) {
        const std::size_t bins = model.ShownSpectrum().rms.size(), bin = model.Peaks().peak->bin;
        QTest::mouseClick(page.Screen, Qt::LeftButton, {},
                          QPoint(static_cast<int>(SpectrumXOfBin(bin, bins)), 100));
        QTest::mouseClick(page.Screen, Qt::RightButton, {},
                          QPoint(static_cast<int>(SpectrumXOfBin(3 * bin, bins)), 100));
    }
    bool saved = ShootScope(scope, out + "/spectrum-ch1-sine.png");
    page.SourceChoice->setCurrentIndex(1);
    emit page.SourceChoice->activated(1);
    saved = ShootScope(scope, out + "/spectrum-ch2-square.png") && saved;
    scope.Controls().PageControl1->setCurrentWidget(scope.Controls().TabSheet1);
    scope.Statistics().Toggle->click();
    QTest::qWait(2000);
    saved = ShootScope(scope, out + "/statistics-table.png") && saved;
    scope.Statistics().TableChoice->setCurrentIndex(1);
    emit scope.Statistics().TableChoice->activated(1);
    saved = ShootScope(scope, out + "/statistics-more-measurements.png") && saved;
    scope.Statistics().Toggle->click();
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(WavetrakIcon());
    if (argc != 3) return 2;
    const QString out = QString::fromLocal8Bit(argv[2]);
    DemoSimulator sim(QCoreApplication::applicationDirPath() + "/kx2600-sim");
    if (!sim.Start({"--pace", "115200"})) return 1;
    QTemporaryDir folder;
    const std::filesystem::path root = folder.path().toStdString();
    GlobalSettings settings;
    settings.ComDevicePaths[0] = sim.TerminalPath().toStdString();
    settings.UsbDevicePath = (root / "no-usb").string();
    MainWindowSetup setup;
    setup.settingsFile = root / "KX2600.ini";
    SaveSettingsFile(settings, setup.settingsFile);
    setup.dataFolder = root / "data";
    setup.manualFile = root / "manual.html";
    setup.usbBackendFactory = &ChooseD2xxBackend;
    setup.serialDeviceOverride = sim.TerminalPath().toStdString();
    TfrmMain window(std::move(setup));
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QTest::qWait(300);
    window.New1Click();
    if (auto sample = ReadDataFile(argv[1]); sample.frame)
        window.ScopeWindow(1)->LoadFrame(*sample.frame);
    window.Tile1Click();
    window.MdiArea().setActiveSubWindow(window.MdiArea().subWindowList().front());
    TfrmOSCChild* first = window.ScopeWindow(0);
    PressButton(*first, "Setup Para.");
    if (!QTest::qWaitFor([&] { return PressButton(*first, "RUN"); }, 15000)) return 1;
    QTest::qWait(3000);
    bool saved = Shoot(window, out + "/main-window.png");
    saved = ShootAnalysis(*first, out) && saved;
    PressButton(*first, "STOP");

    window.Aboutkx2600Click();
    saved = ShootDialog<TfrmAbout>(window, out + "/about-dialog.png") && saved;
    window.CommPortSetting1Click();
    saved = ShootDialog<TfrmCommSet>(window, out + "/port-dialog.png") && saved;
    // The default colours: white traces and cursors on a grey grid.
    window.ColorSetting1Click();
    saved = ShootDialog<TfrmColorSet>(window, out + "/color-dialog.png") && saved;

    // The print content dialog comes after the printer's own dialog.
    window.Print1Click();
    QTest::qWait(300);
    if (auto* printer = window.findChild<QPrintDialog*>()) printer->accept();
    saved = ShootDialog<TfrmPrintSetup>(window, out + "/print-data-setup.png") && saved;

    for (std::size_t count = window.MdiArea().subWindowList().size(); count < 11; ++count)
        window.New1Click();
    window.Tile1Click();
    saved = Shoot(window, out + "/main-window-eleven-tiled.png") && saved;
    return saved ? 0 : 1;
}
