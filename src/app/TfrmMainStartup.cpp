#include <QApplication>
#include <QCloseEvent>
#include <QDir>

#include "TfrmMain.h"
#include "TfrmOSCChild.h"
#include "files/DataCommands.h"
#include "files/SettingsFile.h"

namespace wavetrak {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Settings first, then the ports; the link is selected after the session restore.
void TfrmMain::FormCreate() {
    settings_ = LoadSettingsFile(settingsFile_);
    transports_ = std::make_unique<LinkTransports>(
        LinkTransports::ShellPorts{messages_, *status_, *this, *this, *this, *this},
        usbBackendFactory_(settings_), this);
    connect(transports_.get(), &LinkTransports::usbDeviceLost, this, &TfrmMain::UsbDeviceLost);
    OpenSerialPort();
    ProbeUsbDevice();
    status_->SetFrameRate("FrameRate = ");
}

void TfrmMain::OpenSerialPort() {
    if (!serialDeviceOverride_) {
        transports_->OpenSerialPort(settings_);
        return;
    }
    // Whatever port the settings choose, this run's device stands behind it.
    GlobalSettings forThisRun = settings_;
    forThisRun.ComDevicePaths.fill(*serialDeviceOverride_);
    transports_->OpenSerialPort(forThisRun);
}

void TfrmMain::ProbeUsbDevice() {
    if (!serialDeviceOverride_ && transports_->OpenUsbDevice()) return;
    if (!serialDeviceOverride_) messages_.ShowInformation("USB is not available.");
    menus_.usb->setEnabled(false);
    Com1Click();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!sessionPending_) return;
    // The restore runs once the window is on the screen.
    QTimer::singleShot(0, this, &TfrmMain::FormShow);
    sessionPending_ = false;
}

void TfrmMain::FormShow() {
    timer2_.start();
    const std::optional<TScopeFrame> restored = RestoreSession();
    if (restored || table_.Slots().AnyInUse()) {
        if (menus_.usb->isEnabled() && restored && restored->LinkFlag == 1) {
            USB1Click();
        } else {
            Com1Click();
        }
    }
    emit startupFinished();
}

// A window with the last acquisition, or an empty one; none (after the error box) when
// the session file cannot be used.
std::optional<TScopeFrame> TfrmMain::RestoreSession() {
    const SessionRestore session = wavetrak::RestoreSession(dataFolder_);
    if (session.kind == SessionRestore::Kind::Refused) {
        messages_.Error(FromUtf8(session.data.error));
        return std::nullopt;
    }
    const std::optional<std::uint8_t> slot = CreateScopeWindow();
    if (!slot || session.kind == SessionRestore::Kind::EmptyWindow) return std::nullopt;
    TfrmOSCChild* window = table_.At(*slot);
    window->LoadFrame(*session.data.frame);
    if (session.data.notes) window->SetNotesLines(*session.data.notes);
    if (!session.data.notesError.empty()) {
        messages_.Error(FromUtf8(session.data.notesError));
        return std::nullopt;
    }
    return session.data.frame;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (!SaveSessionAndSettings()) {
        // A file error keeps the program open; closing again repeats the steps.
        event->ignore();
        return;
    }
    transports_->CloseUsbDevice();
    timer2_.stop();
    event->accept();
}

bool TfrmMain::SaveSessionAndSettings() {
    QDir().mkpath(QString::fromStdString(dataFolder_.string()));
    const TfrmOSCChild* window = ActiveWindow();
    const std::vector<std::string> notes =
        window ? window->NotesLines() : std::vector<std::string>{};
    const FileStatus session = SaveSession(dataFolder_, window ? &window->Frame() : nullptr, notes);
    if (!session.ok()) {
        messages_.Error(FromUtf8(session.error));
        return false;
    }
    const FileStatus saved = SaveSettingsFile(settings_, settingsFile_);
    if (!saved.ok()) {
        messages_.Error(FromUtf8(saved.error));
        return false;
    }
    return true;
}

void TfrmMain::Exit1Click() {
    quitRequested_ = true;
    Link().Quit();
    close();
}

}  // namespace wavetrak
