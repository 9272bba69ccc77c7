#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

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
    LoadedSettings loaded = LoadSettingsFile(settingsFile_);
    settings_ = std::move(loaded.settings);
    if (!loaded.problem.empty()) messages_.Error(FromUtf8(loaded.problem));
    transports_ = std::make_unique<LinkTransports>(
        LinkTransports::ShellPorts{messages_, *status_, *this, *this, *this, *this},
        usbBackendFactory_(settings_), this, linkTimers_);
    scopeInstrument_ = std::make_unique<LinkScopeInstrument>(transports_->Link());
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
    // The restore runs once the window is on the screen and the boxes of the start-up,
    // shown one after the other, have all been closed.
    messages_.AfterStartupBoxes([this] { FormShow(); });
    sessionPending_ = false;
}

void TfrmMain::FormShow() {
    timer2_->Start();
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
        messages_.Error(
            FromUtf8(DataFileErrorMessage(session.data.error, dataFolder_ / SessionDataFileName)));
        return std::nullopt;
    }
    const std::optional<std::uint8_t> slot = CreateScopeWindow();
    if (!slot || session.kind == SessionRestore::Kind::EmptyWindow) return std::nullopt;
    TfrmOSCChild* window = table_.At(*slot);
    window->LoadFrame(*session.data.frame);
    if (session.data.notes) window->SetNotesLines(*session.data.notes);
    if (!session.data.notesError.empty()) {
        messages_.Error(FromUtf8(FileErrorMessage(
            session.data.notesError, NotesFileName((dataFolder_ / SessionDataFileName).string()))));
        return std::nullopt;
    }
    return session.data.frame;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (!exitWithoutSaving_) {
        if (const std::optional<QString> failed = SaveSessionAndSettings()) {
            // The program stays open: nothing of the exit may stay behind. Closing again
            // repeats the steps.
            event->ignore();
            quitRequested_ = false;
            Link().CancelQuit();
            OfferExitWithoutSaving(*failed);
            return;
        }
    }
    transports_->CloseUsbDevice();
    timer2_->Stop();
    event->accept();
}

std::optional<QString> TfrmMain::SaveSessionAndSettings() {
    QDir().mkpath(QString::fromStdString(dataFolder_.string()));
    const TfrmOSCChild* window = ActiveWindow();
    const std::vector<std::string> notes =
        window ? window->NotesLines() : std::vector<std::string>{};
    const FileStatus session = SaveSession(dataFolder_, window ? &window->Frame() : nullptr, notes);
    if (!session.ok()) return FromUtf8(FileErrorMessage(session));
    const FileStatus saved = SaveSettingsFile(settings_, settingsFile_);
    if (!saved.ok()) return FromUtf8(FileErrorMessage(saved));
    return std::nullopt;
}

// Window-modal, never a nested loop: the answer arrives later as a signal.
void TfrmMain::OfferExitWithoutSaving(const QString& error) {
    auto* box =
        new QMessageBox(QMessageBox::Critical, QStringLiteral("Wavetrak"),
                        error + QStringLiteral("\n\nExit without saving the session and settings?"),
                        QMessageBox::Cancel, this);
    box->setObjectName(QStringLiteral("ExitWithoutSavingBox"));
    box->setTextFormat(Qt::PlainText);
    QPushButton* exit =
        box->addButton(QStringLiteral("Exit Without Saving"), QMessageBox::DestructiveRole);
    box->setDefaultButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(exit, &QPushButton::clicked, this, [this] {
        exitWithoutSaving_ = true;
        close();
    });
    box->open();
}

void TfrmMain::Exit1Click() {
    quitRequested_ = true;
    Link().Quit();
    close();
}

}  // namespace wavetrak
