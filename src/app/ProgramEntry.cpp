#include "ProgramEntry.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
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

// Before any window or link exists, so a box with its own loop is harmless here.
int Refuse(const QString& text) {
    std::cerr << "wavetrak: " << text.toStdString() << '\n';
    QMessageBox::critical(nullptr, QStringLiteral("Wavetrak"), text);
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
    // A refusal box left open ends with the run's time limit too.
    if (options.quitAfterSeconds > 0)
        QTimer::singleShot(options.quitAfterSeconds * 1000, &application, &QApplication::quit);
    SingleInstance instance(QString::fromStdString(InstanceLockPath().string()));
    if (!instance.Acquired()) return Refuse(QString::fromLatin1(AlreadyRunningText));

    const QString folder = QCoreApplication::applicationDirPath();
    std::unique_ptr<DemoSimulator> simulator;
    MainWindowSetup setup;
    if (options.demo) {
        simulator = std::make_unique<DemoSimulator>(folder + QStringLiteral("/kx2600-sim"));
        if (!simulator->Start()) return Refuse(simulator->Error());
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
    window.showMaximized();
    ScheduleEnd(application, window, options);
    return application.exec();
}

}  // namespace wavetrak
