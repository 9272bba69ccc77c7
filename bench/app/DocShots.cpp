// wavetrak_doc_shots: the pictures of the README, taken from the real windows against
// kx2600-sim: the main window with two scope windows (window 1 live), the port and colour
// dialogs. usage: wavetrak_doc_shots SAMPLE.DSO OUT_FOLDER (under Xvfb).
#include <QApplication>
#include <QMdiArea>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "AppIcon.h"
#include "D2xxBackendChoice.h"
#include "DemoDriver.h"
#include "DemoSimulator.h"
#include "TfrmColorSet.h"
#include "TfrmCommSet.h"
#include "TfrmMain.h"
#include "TfrmOSCChild.h"
#include "files/DataFile.h"
#include "files/SettingsFile.h"

using namespace wavetrak;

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
    window.setGeometry(0, 0, 1260, 640);
    window.show();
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
    window.grab().save(out + "/main-window.png");

    PressButton(*first, "STOP");
    window.CommPortSetting1Click();
    QTest::qWait(300);
    if (auto* port = window.findChild<TfrmCommSet*>()) port->grab().save(out + "/port-dialog.png");
    window.findChild<TfrmCommSet*>()->close();
    window.ColorSetting1Click();
    QTest::qWait(300);
    if (auto* colours = window.findChild<TfrmColorSet*>())
        colours->grab().save(out + "/color-dialog.png");
    return 0;
}
