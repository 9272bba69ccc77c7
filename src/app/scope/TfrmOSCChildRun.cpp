// Run/stop, the setup button's captions, the picture capture and the window's saves.
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <filesystem>
#include <string_view>

#include "ScopeWindowDialogs.h"
#include "TfrmOSCChild.h"
#include "files/DataCommands.h"
#include "files/FileIo.h"
#include "scope/encode/BmpImage.h"

namespace wavetrak {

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
    Apply(window_.PressRun(Running()));
}

void TfrmOSCChild::ShowRunStopped() {
    Apply(window_.RunEnded());
}

void TfrmOSCChild::SetSetupEnabled(bool on) {
    c_.ToolbarButton971->setEnabled(on);
}

void TfrmOSCChild::SetupStarted() {
    Apply(window_.SetupStarted());
}

void TfrmOSCChild::SetupFinished() {
    Apply(window_.SetupFinished());
}

void TfrmOSCChild::ResetRunButton() {
    Apply(window_.DeviceGone());
}

void TfrmOSCChild::BMPCaptClick() {
    Apply(window_.CaptureStarted());
    QPointer<TfrmOSCChild> self(this);
    host_.Instrument().CapturePicture([self](UsbPictureStatus status) {
        if (self) self->Apply(self->window_.CaptureDone(status == UsbPictureStatus::Received));
    });
}

bool TfrmOSCChild::ShowReceivedPicture() {
    QImageReader reader(host_.PictureFilePath());
    reader.setDecideFormatFromContent(true);
    QImage picture;
    const bool read = reader.read(&picture);
    if (read) {
        c_.Image5->setPixmap(QPixmap::fromImage(picture));
    } else {
        ShowErrorBox(this, reader.errorString().toStdString());
    }
    Apply(window_.PictureRead(read));
    return read;
}

bool TfrmOSCChild::IsCaptureDisabled() const {
    return window_.CaptureOff();
}

void TfrmOSCChild::EnableCapture() {
    Apply(window_.EnableCapture());
}

void TfrmOSCChild::BMPSaveClick() {
    OpenSaveDialog(this, "SaveDialog2", "Waveform Capture Save", "BMP Files (*.BMP)", "BMP",
                   [this](const QString& path) {
                       const std::span<const std::uint8_t> picture = host_.Instrument().Picture();
                       const std::string_view bytes(reinterpret_cast<const char*>(picture.data()),
                                                    picture.size());
                       const FileStatus written = WriteWholeFile(LocalPath(path), bytes);
                       if (!written.ok()) ShowErrorBox(this, FileErrorMessage(written));
                   });
}

void TfrmOSCChild::ScopeScreenCapture1Click() {
    OpenSaveDialog(this, "SaveDialog2", "Waveform Capture Save", "BMP Files (*.BMP)", "BMP",
                   [this](const QString& path) {
                       const FileStatus written =
                           WriteWholeFile(LocalPath(path), EncodeBmp(pictures_.Bitmap()));
                       if (!written.ok()) ShowErrorBox(this, FileErrorMessage(written));
                   });
}

void TfrmOSCChild::ScopeDMMDataSave1Click() {
    OpenSaveDialog(this, "SaveDialog1", "Wavetrak Data Save", "Wavetrak Data (*.DSO)", "DSO",
                   [this](const QString& path) {
                       const FileStatus saved =
                           SaveFrameAndNotes(LocalPath(path), model_.Frame(), NotesLines());
                       if (!saved.ok()) return ShowErrorBox(this, FileErrorMessage(saved));
                       setWindowTitle(path);
                   });
}

}  // namespace wavetrak
