#include "ProgramEntry.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <iostream>
#include <memory>

#include "AppPaths.h"
#include "D2xxBackendChoice.h"
#include "DemoDriver.h"
#include "DemoSimulator.h"
#include "SingleInstance.h"
#include "TfrmMain.h"
#include "files/SettingsFile.h"

namespace wavetrak {
namespace {

// Before any window or link exists, so a box with its own loop is harmless here. A run
// with a time limit closes the box when the time is up.
int Refuse(const QString& text, const AppOptions& options) {
    std::cerr << "wavetrak: " << text.toStdString() << '\n';
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Wavetrak"), text, QMessageBox::Ok);
    if (options.quitAfterSeconds > 0)
        QTimer::singleShot(options.quitAfterSeconds * 1000, &box, &QMessageBox::reject);
    box.exec();
    return 1;
}

void ScheduleEnd(QApplication& application, TfrmMain& window, const AppOptions& options) {
    if (options.quitAfterSeconds <= 0) return;
    QTimer::singleShot(options.quitAfterSeconds * 1000, &window, [&application, &window, options] {
        if (!options.screenshot.isEmpty() && !window.grab().save(options.screenshot))
            std::cerr << "wavetrak: cannot save " << options.screenshot.toStdString() << '\n';
        window.close();
        application.quit();
    });
}

}  // namespace

int RunWavetrak(QApplication& application, const AppOptions& options) {
    SingleInstance instance(QString::fromStdString(InstanceLockPath().string()));
    if (!instance.Acquired()) return Refuse(QString::fromLatin1(AlreadyRunningText), options);

    const QString folder = QCoreApplication::applicationDirPath();
    std::unique_ptr<DemoSimulator> simulator;
    MainWindowSetup setup;
    if (options.demo) {
        simulator = std::make_unique<DemoSimulator>(folder + QStringLiteral("/kx2600-sim"));
        // Paced as a fast serial line, so replies take their time and the frame rate shows.
        if (!simulator->Start({QStringLiteral("--pace"), QStringLiteral("115200")}))
            return Refuse(simulator->Error(), options);
        setup.serialDeviceOverride = simulator->TerminalPath().toStdString();
    }
    setup.settingsFile = SettingsFilePath();
    setup.dataFolder = DataFolderPath();
    setup.manualFile = ManualPath(folder.toStdString());
    setup.usbBackendFactory = [](const GlobalSettings& settings) {
        return ChooseD2xxBackend(settings);
    };

    TfrmMain window(std::move(setup));
    if (options.demo) new DemoDriver(window);
    // Without a window manager (Xvfb) maximising alone would leave the first size.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    ScheduleEnd(application, window, options);
    return application.exec();
}

}  // namespace wavetrak
