/*
 * Carries out the commands of the menus and toolbars: data files, printing, the choice of link,
 * settings dialogs, help and instrument controls. The dialogs opened here return at once, and
 * their work goes on later in a slot connected to a signal, so state must be looked up again at
 * that time. Loading ends in a new scope window, while saving and printing work on the active one.
 * Instrument controls go out over the link as coded messages.
 */
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QUrl>

#include "ReportPrinting.h"
#include "ScopeWindowDialogs.h"
#include "TfrmAbout.h"
#include "TfrmColorSet.h"
#include "TfrmCommSet.h"
#include "TfrmMain.h"
#include "TfrmOSCChild.h"
#include "files/DataCommands.h"

namespace wavetrak {
namespace {

// Dialogs of their own (not the desktop's), so they never run a loop of their own and
// behave the same everywhere.
QFileDialog* DataFileDialog(QWidget* parent, const QString& title, const QString& filter,
                            QFileDialog::AcceptMode mode) {
    // The dialog deletes itself on closing, so callers connect to its signals before open() and
    // must not keep the pointer.
    auto* dialog = new QFileDialog(parent, title, QString(), filter);
    dialog->setObjectName(mode == QFileDialog::AcceptSave ? QStringLiteral("SaveDialog1")
                                                          : QStringLiteral("OpenDialog1"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                        : QFileDialog::ExistingFile);
    // A name typed without an extension gets this one: "trace" is saved as "trace.DSO".
    dialog->setDefaultSuffix(QStringLiteral("DSO"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // Opening and saving data files share a folder, the scope window's saving as well.
    RememberedDialog(dialog, QStringLiteral("SaveDialog1"));
    return dialog;
}

}  // namespace

// The message is sent whatever the row's rule. Arithmetic rows go on to set the math mode of the
// target window, which can be another window than the active one; without a target only the
// message goes out.
void TfrmMain::ControlItemClick(const ControlRow& row, std::uint16_t tag) {
    const ControlMessage message = ControlMessageFor(row, tag);
    Link().SendCommand(message.values, message.code);
    if (row.rule != ControlRule::Arithmetic) return;
    if (TfrmOSCChild* window = table_.TargetWindow())
        window->SetMathMode(static_cast<std::uint8_t>(tag));
}

void TfrmMain::Load1Click() {
    QFileDialog* dialog =
        DataFileDialog(this, QStringLiteral("Wavetrak Data Load"),
                       QStringLiteral("Wavetark Data (*.DSO *.dso)"), QFileDialog::AcceptOpen);
    connect(dialog, &QFileDialog::fileSelected, this, &TfrmMain::OpenDataFile);
    dialog->open();
}

// The file is read before a window is made, so a file that cannot be read uses up no slot.
// Unreadable notes are milder: the frame stays on show and the error box comes afterwards.
void TfrmMain::OpenDataFile(const QString& path) {
    const OpenedData opened = OpenFrameAndNotes(path.toStdString());
    if (!opened.frame) {
        messages_.Error(
            QString::fromStdString(DataFileErrorMessage(opened.error, path.toStdString())));
        return;
    }
    const std::optional<std::uint8_t> slot = CreateScopeWindow();
    // CreateScopeWindow has already told the user that no slot is free.
    if (!slot) return;
    TfrmOSCChild* window = table_.At(*slot);
    const QString title = QFileInfo(path).absoluteFilePath();
    // Its frame in the MDI area follows the window's own title.
    window->setWindowTitle(title);
    window->LoadFrame(*opened.frame);
    if (opened.notes) window->SetNotesLines(*opened.notes);
    if (!opened.notesError.empty()) {
        messages_.Error(QString::fromStdString(
            FileErrorMessage(opened.notesError, NotesFileName(path.toStdString()))));
    }
}

void TfrmMain::Save1Click() {
    if (!RequireActiveWindow()) return;
    QFileDialog* dialog =
        DataFileDialog(this, QStringLiteral("Wavetrak Data Save"),
                       QStringLiteral("Wavetrak Data (*.DSO *.dso)"), QFileDialog::AcceptSave);
    // The slot is fixed when the dialog opens, so the window being saved stays the same even if
    // another becomes active meanwhile. A number can be looked up again after a close, where a
    // pointer would dangle.
    const std::uint8_t slot = table_.Slots().ActiveSlot();
    connect(dialog, &QFileDialog::fileSelected, this, [this, slot](const QString& path) {
        // The window may have closed while the dialog was up.
        if (table_.At(slot) == nullptr) return;
        // SaveDataFile takes its window from ActiveWindow(), so the slot has to be active first.
        table_.Activate(slot, CurrentRun());
        SaveDataFile(path);
    });
    dialog->open();
}

// Needs an active window, since the pointer is used without a check. The title changes only after
// a successful save, so after a failure it still names the earlier file.
void TfrmMain::SaveDataFile(const QString& path) {
    TfrmOSCChild* window = ActiveWindow();
    const FileStatus status =
        SaveFrameAndNotes(path.toStdString(), window->Frame(), window->NotesLines());
    if (!status.ok()) {
        messages_.Error(QString::fromStdString(FileErrorMessage(status)));
        return;
    }
    const QString title = QFileInfo(path).absoluteFilePath();
    window->setWindowTitle(title);
}

// The report prints the window in ActiveSlot as it is when the dialogs are done.
ReportPrinting& TfrmMain::Printing() {
    if (!printing_) {
        // The callback looks up the active window when it is called, not when the object is made,
        // so one ReportPrinting serves whichever window is active later.
        printing_ = new ReportPrinting(this, settings_, [this]() -> std::optional<ReportWindow> {
            const TfrmOSCChild* window = ActiveWindow();
            if (!window) return std::nullopt;
            return ReportWindowOf(window->Model(), window->ScopeBitmap(), window->NotesLines());
        });
    }
    return *printing_;
}

void TfrmMain::Print1Click() {
    // The report's printing says so itself when no scope window is selected.
    Printing().Print1Click();
}

void TfrmMain::PrintSetup1Click() {
    Printing().PrintSetup1Click();
}

// The two menu marks are set by hand here and in Com1Click; both must change together to show a
// single selected link.
void TfrmMain::USB1Click() {
    transports_->SelectUsb();
    menus_.usb->setChecked(true);
    menus_.comm->setChecked(false);
}

void TfrmMain::Com1Click() {
    transports_->SelectSerial();
    menus_.usb->setChecked(false);
    menus_.comm->setChecked(true);
}

void TfrmMain::CommPortSetting1Click() {
    auto* dialog = new TfrmCommSet(settings_, this, "/", serialDeviceOverride_);
    // Re-opened whether or not the settings changed.
    connect(dialog, &QDialog::finished, this, [this] { OpenSerialPort(); });
    dialog->open();
}

void TfrmMain::ColorSetting1Click() {
    auto* dialog = new TfrmColorSet(settings_.Colors, this);
    // The signal comes on acceptance and on cancelling alike. Open windows are redrawn either way,
    // as they read their colours through Colors(), which refers to the settings.
    connect(dialog, &QDialog::finished, this, [this] {
        table_.ForEach([](std::uint8_t, TfrmOSCChild& window) { window.RefreshScope(); });
    });
    dialog->open();
}

void TfrmMain::Aboutkx2600Click() {
    auto* dialog = new TfrmAbout(this);
    dialog->open();
}

void TfrmMain::Help1Click() {
    const QString manual = QString::fromStdString(manualFile_.string());
    // Checked first so that a missing manual and a missing viewer give different messages.
    if (!QFileInfo::exists(manual)) {
        messages_.Error(QStringLiteral("The manual was not found: %1").arg(manual));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        messages_.Error(QStringLiteral("No viewer could open the manual: %1").arg(manual));
}

}  // namespace wavetrak
