#pragma once

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "D2xxBackendChoice.h"
#include "FakeD2xxBackend.h"
#include "ManualClock.h"
#include "TestPty.h"
#include "TfrmMain.h"
#include "files/SettingsFile.h"
#include "link/CommandEncoder.h"

enum class UsbBackends { InMemory, Real };

// The real main window over a pseudo-terminal that records what the link sends, a USB
// converter in memory and folders of its own for settings and session files.
class MainWindowHarness {
  public:
    MainWindowHarness() {
        if (!folder_.isValid()) QFAIL_HARNESS("no temporary folder");
        settings.ComDevicePaths[0] = pty.SlavePath();
    }
    ~MainWindowHarness() {
        CloseBoxes();
        if (window) {
            window->hide();
            window.reset();
        }
    }

    std::filesystem::path Folder() const { return folder_.path().toStdString(); }
    std::filesystem::path DataFolder() const { return Folder() / "data"; }
    std::filesystem::path SettingsFile() const { return Folder() / "config" / "KX2600.ini"; }

    // Writes the settings, builds and shows the main window, waits for the first show to
    // restore the session. The USB converter is the one in memory, or the real layer that
    // the settings choose.
    bool Start(UsbBackends backends = UsbBackends::InMemory) {
        std::filesystem::create_directories(SettingsFile().parent_path());
        if (writeSettings && !wavetrak::SaveSettingsFile(settings, SettingsFile()).ok())
            return false;
        wavetrak::MainWindowSetup setup;
        setup.settingsFile = SettingsFile();
        setup.dataFolder = DataFolder();
        setup.manualFile = Folder() / "manual" / "index.html";
        setup.serialDeviceOverride = deviceForThisRun;
        if (onManualClock) setup.linkTimers = &clock;
        if (backends == UsbBackends::InMemory) {
            setup.usbBackendFactory = [this](const wavetrak::GlobalSettings&) {
                return std::make_unique<FakeD2xxBackend>(usb);
            };
        } else {
            setup.usbBackendFactory = &wavetrak::ChooseD2xxBackend;
        }
        window = std::make_unique<wavetrak::TfrmMain>(std::move(setup));
        QSignalSpy started(window.get(), &wavetrak::TfrmMain::startupFinished);
        window->show();
        // The start-up's boxes hold the session restore back until they are closed: each
        // is closed as it comes up.
        return QTest::qWaitFor(
            [&] {
                if (started.count() == 1) return true;
                QList<QMessageBox*> shown;
                for (QMessageBox* box : window->findChildren<QMessageBox*>())
                    if (box->isVisible()) shown << box;
                if (shown.isEmpty()) return false;
                startupBoxesCrowded = startupBoxesCrowded || shown.size() > 1 ||
                                      !window->MdiArea().subWindowList().isEmpty();
                startupBoxes << shown.front()->text();
                shown.front()->close();
                return false;
            },
            5000);
    }

    // Started with no USB converter plugged in, its "USB is not available." box closed.
    bool StartWithoutUsb() {
        usb.present = false;
        const bool started = Start();
        CloseBoxes();
        return started;
    }

    // What the link wrote since the last call, once `count` bytes are in (or time is up).
    std::string Sent(std::size_t count) { return pty.Receive(count, 3000); }
    // Everything that arrives within the time.
    std::string SentWithin(int milliseconds) {
        return pty.Receive(std::numeric_limits<std::size_t>::max(), milliseconds);
    }

    // The boxes shown and not yet closed, in the order they came.
    QStringList BoxTexts() const {
        QStringList texts;
        for (QMessageBox* box : window->findChildren<QMessageBox*>())
            if (box->isVisible()) texts << box->text();
        return texts;
    }
    void CloseBoxes() {
        if (!window) return;
        for (QMessageBox* box : window->findChildren<QMessageBox*>()) box->close();
        QApplication::processEvents();
    }

    // A menu item by its captions from the menu bar down, without mnemonic marks.
    QAction* MenuItem(const QStringList& path) const {
        QList<QAction*> actions = window->menuBar()->actions();
        QAction* found = nullptr;
        for (const QString& caption : path) {
            found = nullptr;
            for (QAction* action : actions) {
                if (QString(action->text()).remove(QLatin1Char('&')) == caption) {
                    found = action;
                    break;
                }
            }
            if (found == nullptr) return nullptr;
            actions = found->menu() ? found->menu()->actions() : QList<QAction*>{};
        }
        return found;
    }

    static std::string Message(std::uint16_t code, std::vector<std::uint16_t> values) {
        return wavetrak::EncodeCommand(code, values);
    }

    // The boxes closed during Start, in the order they came; whether one of them ever came
    // up beside another box or after a scope window.
    QStringList startupBoxes;
    bool startupBoxesCrowded = false;

    // The link's timers and Timer2 on the manual clock, which the test moves itself; the
    // end-to-end test, which drives the real simulator, turns it off for Qt's timers.
    bool onManualClock = true;
    ManualClock clock;
    TestPty pty;
    FakeD2xxBackend::State usb;
    wavetrak::GlobalSettings settings;
    std::optional<std::string> deviceForThisRun;  // as the demo has it
    bool writeSettings = true;  // false: the test has put its own settings file in place
    std::unique_ptr<wavetrak::TfrmMain> window;

  private:
    static void QFAIL_HARNESS(const char* why) { QTest::qFail(why, __FILE__, __LINE__); }
    QTemporaryDir folder_;
};
