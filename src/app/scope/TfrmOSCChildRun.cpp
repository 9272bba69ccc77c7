// Run/stop, the setup button's captions and the picture capture.
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include "ScopeWindowDialogs.h"
#include "TfrmOSCChild.h"

namespace wavetrak {

void TfrmOSCChild::ConnectCapture() {
    connect(c_.BMPCapt, &QPushButton::clicked, this, &TfrmOSCChild::BMPCaptClick);
    connect(c_.BMPSave, &QPushButton::clicked, this, [this] { output_.SaveCapturedPicture(); });
}

// The caption tells what the last click on this window's button did; the acquisition
// itself is the one program-wide polling timer.
void TfrmOSCChild::RealTimeClick() {
    // The model is given the running state as it was before this click takes effect, and Apply
    // carries out what it decides.
    Apply(window_.PressRun(Running()));
}

void TfrmOSCChild::ShowRunStopped() {
    Apply(window_.RunEnded());
}

void TfrmOSCChild::SetSetupEnabled(bool on) {
    // Set directly on the button without asking this window's model, because the condition spans
    // all windows.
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
    // Applied before the request goes out, so that CaptureDone follows it even if the answer comes
    // at once.
    Apply(window_.CaptureStarted());
    // The window may be closed and deleted before the answer arrives; the pointer is then null and
    // the callback does nothing.
    QPointer<TfrmOSCChild> self(this);
    host_.Instrument().CapturePicture([self](UsbPictureStatus status) {
        if (self) self->Apply(self->window_.CaptureDone(status == UsbPictureStatus::Received));
    });
}

bool TfrmOSCChild::ShowReceivedPicture() {
    QImageReader reader(host_.PictureFilePath());
    // The picture format is recognised from the file's content, so its name's ending does not
    // matter.
    reader.setDecideFormatFromContent(true);
    QImage picture;
    const bool read = reader.read(&picture);
    if (read) {
        c_.Image5->setPixmap(QPixmap::fromImage(picture));
    } else {
        ShowErrorBox(this, reader.errorString().toStdString());
    }
    // The model hears of a failed read too. Image5 then keeps the picture it had.
    Apply(window_.PictureRead(read));
    return read;
}

bool TfrmOSCChild::IsCaptureDisabled() const {
    return window_.CaptureOff();
}

void TfrmOSCChild::EnableCapture() {
    Apply(window_.EnableCapture());
}

}  // namespace wavetrak
