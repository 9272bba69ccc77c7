#include "ProgramEntry.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "AppPaths.h"
#include "ControlServer.h"
#include "D2xxBackendChoice.h"
#include "DemoDriver.h"
#include "DemoSimulator.h"
#include "MainWindowRemote.h"
#include "ScpiServer.h"
#include "SingleInstance.h"
#include "TfrmMain.h"
#include "files/FileIo.h"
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

// The window's picture in the format its name's suffix gives, saved as every file is.
void SaveScreenshot(QWidget& window, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!window.grab().save(&buffer, format.constData())) {
        std::cerr << "wavetrak: cannot save " << path.toStdString() << '\n';
        return;
    }
    const FileStatus written =
        WriteWholeFile(QFile::encodeName(path).toStdString(), bytes.toStdString());
    if (!written.ok()) std::cerr << "wavetrak: " << FileErrorMessage(written) << '\n';
}

void ScheduleEnd(QApplication& application, TfrmMain& window, const AppOptions& options) {
    if (options.quitAfterSeconds <= 0) return;
    QTimer::singleShot(options.quitAfterSeconds * 1000, &window, [&application, &window, options] {
        if (!options.screenshot.isEmpty()) SaveScreenshot(window, options.screenshot);
        window.close();
        application.quit();
    });
}

// The folder of this run's settings, session and picture: the one given, a fresh one for
// a demo (which must never touch the user's files), or none for the user's own.
struct RunFolder {
    std::unique_ptr<QTemporaryDir> temporary;
    QString path;
};

std::optional<RunFolder> ChooseRunFolder(const AppOptions& options, QString& error) {
    RunFolder folder;
    if (!options.dataDir.isEmpty()) {
        folder.path = QDir(options.dataDir).absolutePath();
        if (!QDir().mkpath(folder.path)) {
            error = QStringLiteral("Cannot create the data folder %1.").arg(folder.path);
            return std::nullopt;
        }
    } else if (options.demo) {
        folder.temporary = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                           QStringLiteral("/wavetrak-demo-XXXXXX"));
        if (!folder.temporary->isValid()) {
            error = QStringLiteral("Cannot create a folder for the demo in %1: %2")
                        .arg(QDir::tempPath(), folder.temporary->errorString());
            return std::nullopt;
        }
        folder.path = folder.temporary->path();
    }
    return folder;
}

// The control socket always (when the runtime folder exists); SCPI only when the command
// line or the settings file gives a port. All of it lives as long as the window.
void ServeAutomationClients(TfrmMain& window, const AppOptions& options) {
    auto* program = new MainWindowRemote(window);
    auto* control = new ControlServer(*program, program);
    if (control->Start()) program->PublishTo(*control);
    const int port = options.scpiPort != 0 ? options.scpiPort : window.Settings().ScpiPort;
    if (port == 0) return;
    auto* scpi = new ScpiServer(*program, WAVETRAK_VERSION, program);
    scpi->Start(static_cast<std::uint16_t>(port));
}

}  // namespace

int RunWavetrak(QApplication& application, const AppOptions& options) {
    QString folderError;
    const std::optional<RunFolder> runFolder = ChooseRunFolder(options, folderError);
    if (!runFolder) return Refuse(folderError, options);
    const bool ownFolder = !runFolder->path.isEmpty();
    const std::filesystem::path runPath = runFolder->path.toStdString();
    // A run with a folder of its own shares no files with the user's, so needs no lock
    // against the user's running program; only against another run in the same folder.
    SingleInstance instance(QString::fromStdString(
        (ownFolder ? runPath / "wavetrak.lock" : InstanceLockPath()).string()));
    if (!instance.Acquired()) return Refuse(instance.Refusal(), options);

    const QString folder = QCoreApplication::applicationDirPath();
    std::unique_ptr<DemoSimulator> simulator;
    MainWindowSetup setup;
    if (options.demo) {
        simulator = std::make_unique<DemoSimulator>(folder + QStringLiteral("/kx2600-sim"));
        if (!simulator->Start(DemoSimulatorArguments())) return Refuse(simulator->Error(), options);
        setup.serialDeviceOverride = simulator->TerminalPath().toStdString();
    }
    setup.settingsFile = ownFolder ? runPath / SettingsFileName : SettingsFilePath();
    setup.dataFolder = ownFolder ? runPath : DataFolderPath();
    setup.manualFile = ManualPath(folder.toStdString());
    setup.usbBackendFactory = [](const GlobalSettings& settings) {
        return ChooseD2xxBackend(settings);
    };

    TfrmMain window(std::move(setup));
    if (options.demo) new DemoDriver(window);
    // Without a window manager (Xvfb) maximising alone would leave the first size.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    ServeAutomationClients(window, options);
    ScheduleEnd(application, window, options);
    return application.exec();
}

}  // namespace wavetrak
