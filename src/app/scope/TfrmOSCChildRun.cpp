// Run/stop, the setup button's captions, the picture capture and the window's saves.
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <filesystem>
#include <string_view>

#include "CaptionColor.h"
#include "TfrmOSCChild.h"
#include "files/DataCommands.h"
#include "files/DataFile.h"
#include "files/FileIo.h"
#include "files/NotesFile.h"
#include "link/PictureBuffer.h"
#include "scope/encode/BmpImage.h"

namespace wavetrak {

namespace {

const QColor RunColor(0, 0, 255);
const QColor StopColor(255, 0, 0);

void ShowCaption(QPushButton* button, const QString& caption, const QColor& color) {
    button->setText(caption);
    SetEnabledTextColor(button, color);
}

std::filesystem::path LocalPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

void TfrmOSCChild::ConnectCapture() {
    connect(c_.BMPCapt, &QPushButton::clicked, this, &TfrmOSCChild::BMPCaptClick);
    connect(c_.BMPSave, &QPushButton::clicked, this, &TfrmOSCChild::BMPSaveClick);
    connect(c_.ScopeScreenCapture1, &QAction::triggered, this,
            &TfrmOSCChild::ScopeScreenCapture1Click);
    connect(c_.ScopeDMMDataSave1, &QAction::triggered, this, &TfrmOSCChild::ScopeDMMDataSave1Click);
}

// The caption tells what the last click on this window's button did; the acquisition
// itself is the one program-wide polling timer.
void TfrmOSCChild::RealTimeClick() {
    ScopeInstrument& instrument = host_.Instrument();
    if (instrument.Running()) {
        instrument.StopRun();
        host_.SetRealTimeControlsEnabled(true);
        ShowCaption(c_.BitBtn1, "RUN", RunColor);
        c_.ToolbarButton971->setEnabled(true);
        UpdateHistoryStrip();
    } else {
        if (!instrument.StartRun()) return;
        host_.RunStarted(slot_);
        host_.SetRealTimeControlsEnabled(false);
        ShowCaption(c_.BitBtn1, "STOP", StopColor);
        c_.ToolbarButton971->setEnabled(false);
        // Live again; the history keeps what it has and grows on.
        ReturnToLive();
    }
}

void TfrmOSCChild::ShowRunStopped() {
    ShowCaption(c_.BitBtn1, "RUN", RunColor);
    c_.ToolbarButton971->setEnabled(true);
    UpdateHistoryStrip();
}

void TfrmOSCChild::SetSetupEnabled(bool on) {
    c_.ToolbarButton971->setEnabled(on);
}

void TfrmOSCChild::SetupStarted() {
    ShowCaption(c_.ToolbarButton971, "LOADING  ...", StopColor);
}

void TfrmOSCChild::SetupFinished() {
    ShowCaption(c_.ToolbarButton971, "Setup Para.", RunColor);
    c_.BitBtn1->setEnabled(true);
}

void TfrmOSCChild::ResetRunButton() {
    ShowCaption(c_.BitBtn1, "RUN", RunColor);
    c_.BitBtn1->setEnabled(false);
    c_.ToolbarButton971->setEnabled(true);
    UpdateHistoryStrip();
}

void TfrmOSCChild::BMPCaptClick() {
    host_.SetControlsEnabled(false);
    c_.BMPSave->setEnabled(false);
    c_.BMPCapt->setEnabled(false);
    QPointer<TfrmOSCChild> self(this);
    host_.Instrument().CapturePicture([self](UsbPictureStatus status) {
        if (self) self->UsbCaptureDone(status);
    });
}

void TfrmOSCChild::UsbCaptureDone(UsbPictureStatus status) {
    if (status == UsbPictureStatus::Received && ShowReceivedPicture()) {
        host_.SetControlsEnabled(true);
        return;
    }
    // The previous picture and "Save &As" stay as they were.
    host_.SetControlsEnabled(true);
    EnableCapture();
}

bool TfrmOSCChild::ShowReceivedPicture() {
    QImageReader reader(host_.PictureFilePath());
    reader.setDecideFormatFromContent(true);
    QImage picture;
    if (!reader.read(&picture)) {
        ShowFileError(reader.errorString().toStdString());
        return false;
    }
    c_.Image5->setPixmap(QPixmap::fromImage(picture));
    c_.BMPSave->setEnabled(true);
    c_.BMPCapt->setEnabled(true);
    return true;
}

bool TfrmOSCChild::IsCaptureDisabled() const {
    return !c_.BMPCapt->isEnabled();
}

void TfrmOSCChild::EnableCapture() {
    c_.BMPCapt->setEnabled(true);
}

void TfrmOSCChild::BMPSaveClick() {
    RunSaveDialog("SaveDialog2", "Waveform Capture Save", "BMP Files (*.BMP)", "BMP",
                  [this](const QString& path) {
                      const std::span<const std::uint8_t> picture = host_.Instrument().Picture();
                      const std::string_view bytes(reinterpret_cast<const char*>(picture.data()),
                                                   picture.size());
                      const FileStatus written = WriteWholeFile(LocalPath(path), bytes);
                      if (!written.ok()) ShowFileError(FileErrorMessage(written));
                  });
}

void TfrmOSCChild::ScopeScreenCapture1Click() {
    RunSaveDialog("SaveDialog2", "Waveform Capture Save", "BMP Files (*.BMP)", "BMP",
                  [this](const QString& path) {
                      const FileStatus written =
                          WriteWholeFile(LocalPath(path), EncodeBmp(pictures_.Bitmap()));
                      if (!written.ok()) ShowFileError(FileErrorMessage(written));
                  });
}

void TfrmOSCChild::ScopeDMMDataSave1Click() {
    RunSaveDialog("SaveDialog1", "Wavetrak Data Save", "Wavetrak Data (*.DSO)", "DSO",
                  [this](const QString& path) {
                      const FileStatus saved =
                          SaveFrameAndNotes(LocalPath(path), model_.Frame(), NotesLines());
                      if (!saved.ok()) return ShowFileError(FileErrorMessage(saved));
                      setWindowTitle(path);
                  });
}

void TfrmOSCChild::RunSaveDialog(const char* name, const QString& title, const QString& filter,
                                 const QString& suffix, std::function<void(const QString&)> save) {
    auto* dialog = new QFileDialog(this, title);
    dialog->setObjectName(name);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(filter);
    dialog->setDefaultSuffix(suffix);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, std::move(save));
    dialog->open();
}

void TfrmOSCChild::ShowFileError(const std::string& text) {
    auto* box = new QMessageBox(QMessageBox::Critical, "Wavetrak", QString::fromStdString(text),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace wavetrak
