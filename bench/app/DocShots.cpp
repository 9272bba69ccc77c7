// wavetrak_doc_shots: the pictures of the README, taken from the real windows against
// kx2600-sim and cut from the screen with the window manager's frames: the main window with
// two scope windows (window 1 live), the same with eleven windows tiled, the About, port,
// colour and print content dialogs, and a scope window with its reference, persistence, gate
// and mask test. usage: wavetrak_doc_shots SAMPLE.DSO OUT_FOLDER (under Xvfb
// with a window manager, e.g. openbox).
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "AppIcon.h"
#include "D2xxBackendChoice.h"
#include "DemoDriver.h"
#include "DemoSimulator.h"
#include "TfrmAbout.h"
#include "TfrmColorSet.h"
#include "TfrmCommSet.h"
#include "TfrmMain.h"
#include "TfrmOSCChild.h"
#include "TfrmPrintSetup.h"
#include "files/DataFile.h"
#include "files/SettingsFile.h"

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

// A scope window inside the main window, with its frame and title bar.
bool ShootChild(const QWidget& child, const QString& file) {
    QTest::qWait(700);
    const QWidget& framed = *child.parentWidget();
    const QPoint at = framed.mapToGlobal(QPoint(0, 0));
    std::printf("%s: %dx%d at %d,%d\n", qPrintable(file), framed.width(), framed.height(), at.x(),
                at.y());
    return framed.screen()
        ->grabWindow(0, at.x(), at.y(), framed.width(), framed.height())
        .save(file);
}

// The reference, persistence, gate and mask test of the running window, each shot on its own.
bool ShootAnalysis(TfrmOSCChild& window, const QString& sample, const QString& out) {
    const ScopeWindowAnalysis& items = window.Analysis();
    const ScopeWindowControls& c = window.Controls();
    bool saved = true;

    items.PersistenceFrames->actions().back()->trigger();  // All
    items.Persistence->trigger();
    saved = ShootChild(window, out + "/scope-persistence.png") && saved;
    items.Persistence->trigger();

    c.ComboBox1->setCurrentIndex(1);
    emit c.ComboBox1->activated(1);  // time cursors
    items.Gate->trigger();
    saved = ShootChild(window, out + "/scope-gate.png") && saved;
    items.Gate->trigger();
    c.ComboBox1->setCurrentIndex(0);
    emit c.ComboBox1->activated(0);

    items.SetAsReference->trigger();
    items.MaskSettings->trigger();
    QTest::qWait(300);
    if (auto* dialog = window.findChild<QDialog*>("MaskDialog")) {
        dialog->findChild<QDoubleSpinBox*>("MaskVolts")->setValue(0.3);
        dialog->findChild<QDoubleSpinBox*>("MaskSeconds")->setValue(0.0003);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
    items.MaskTest->trigger();
    PressButton(window, "RUN");
    QTest::qWait(4000);
    PressButton(window, "STOP");
    saved = ShootChild(window, out + "/scope-mask.png") && saved;
    items.MaskTest->trigger();
    items.ClearReference->trigger();

    items.LoadReference->trigger();
    QTest::qWait(300);
    if (auto* dialog = window.findChild<QFileDialog*>("ReferenceDialog")) {
        // As a choice in the dialog ends, without waiting for it to list the folder.
        emit dialog->fileSelected(QFileInfo(sample).absoluteFilePath());
        dialog->close();
    }
    saved = ShootChild(window, out + "/scope-reference.png") && saved;
    items.ClearReference->trigger();
    return saved;
}

template <typename Dialog>
bool ShootDialog(TfrmMain& window, const QString& file) {
    QTest::qWait(300);
    auto* dialog = window.findChild<Dialog*>();
    if (dialog == nullptr || !Shoot(*dialog, file)) return false;
    dialog->close();
    return true;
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
    PressButton(*first, "STOP");
    window.MdiArea().setActiveSubWindow(window.MdiArea().subWindowList().front());
    saved = ShootAnalysis(*first, QString::fromLocal8Bit(argv[1]), out) && saved;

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
