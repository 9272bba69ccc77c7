/*
 * Turns what a scope window shows or holds into clipboard contents and files. The save commands
 * open a dialog and give it a lambda, which reads the model, the pictures or the instrument when
 * it runs with the chosen path, so a file holds the state of that moment and not of the menu
 * click. The lambdas capture this, so the object must outlive an open dialog. pictureScale_ links
 * two commands: a saved PNG sets it, and CopyPicture uses it.
 */
#include "ScopeWindowOutput.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QWidget>
#include <string_view>

#include "ScopeWindowDialogs.h"
#include "ScopeWindowShow.h"
#include "files/DataCommands.h"
#include "files/FileIo.h"
#include "files/SigrokSessionFile.h"
#include "scope/encode/BmpImage.h"
#include "scope/encode/FrameCsv.h"
#include "scope/encode/PngImage.h"
#include "scope/encode/ScopeSvg.h"
#include "scope/render/ScaledPicture.h"
#include "scope/session/SessionData.h"
#include "scope/view/OutputFormats.h"

namespace wavetrak {
namespace {

// The view borrows the image's memory. Its line length is passed explicitly because QImage
// otherwise expects lines padded to 4 bytes: 321 pixels take 963 bytes here, not 964. The deep
// copy lets the result outlive the image it came from.
QImage ToQImage(const RgbImage& image) {
    const QImage view(image.Rgb().data(), static_cast<int>(image.Width()),
                      static_cast<int>(image.Height()), static_cast<qsizetype>(image.Width() * 3),
                      QImage::Format_RGB888);
    return view.copy();
}

// The file chosen, written whole; false after an error box.
bool Write(QWidget& window, const QString& path, std::string_view bytes) {
    // The user has already been told of a failure when this returns false, so a caller needs the
    // result just to decide what else to do.
    const FileStatus written = WriteWholeFile(LocalPath(path), bytes);
    if (!written.ok()) ShowErrorBox(&window, FileErrorMessage(written));
    return written.ok();
}

void OpenBmpDialog(QWidget& window, std::function<void(const QString&)> save) {
    OpenSaveDialog(&window, "SaveDialog2", "Waveform Capture Save", "BMP Files (*.BMP)", "BMP",
                   std::move(save));
}

}  // namespace

ScopeWindowOutput::ScopeWindowOutput(QWidget& window, const ScopeWindowControls& controls,
                                     ScopeWindowHost& host, const ScopeViewModel& model,
                                     const ScopePictures& pictures)
    : window_(window), c_(controls), host_(host), model_(model), pictures_(pictures) {}

std::string ScopeWindowOutput::ScreenSvg(int scale) const {
    return RenderScopeSvg(model_.Frame(), model_.Display(), host_.Colors(), scale);
}

// An image for programs that paste pictures, an SVG for those that take vectors.
void ScopeWindowOutput::CopyPicture() {
    // Both formats go into one QMimeData, because a second setMimeData would replace the first.
    // The clipboard takes ownership of the object, so it is not deleted here.
    auto* data = new QMimeData;
    data->setImageData(ToQImage(ScaledPicture(pictures_.Bitmap(), pictureScale_)));
    const std::string svg = ScreenSvg(pictureScale_);
    data->setData("image/svg+xml", QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    QApplication::clipboard()->setMimeData(data);
}

void ScopeWindowOutput::SavePictureAs() {
    QStringList filters;
    QStringList suffixes;
    // Filters and suffixes are filled in the order of PictureChoices, since the dialog's index is
    // handed on to ChoosePictureFormat. The loop in Export keeps step with ExportChoices in the
    // same way.
    for (const PictureChoice& choice : PictureChoices) {
        filters << choice.filter;
        suffixes << choice.suffix;
    }
    OpenChoiceDialog(&window_, "SavePictureDialog", "Save Picture As", filters, suffixes,
                     [this](const QString& path, int index) {
                         const PictureFormat format =
                             ChoosePictureFormat(path.toStdString(), index, pictureScale_);
                         const std::string bytes =
                             format.svg ? ScreenSvg(format.scale)
                                        : EncodePng(pictures_.Bitmap(), format.scale);
                         // Write must stay the first operand: with the test for SVG in front, an
                         // SVG would never be written. The scale is kept after a successful PNG
                         // alone, so a PNG saved at 2 makes "Copy Picture" copy at 2, and a later
                         // SVG or a failed save leaves that as it is.
                         if (Write(window_, path, bytes) && !format.svg) {
                             pictureScale_ = format.scale;
                         }
                     });
}

void ScopeWindowOutput::Export() {
    QStringList filters;
    QStringList suffixes;
    for (const ExportChoice& choice : ExportChoices) {
        filters << choice.filter;
        suffixes << choice.suffix;
    }
    OpenChoiceDialog(&window_, "ExportDialog", "Export", filters, suffixes,
                     [this](const QString& path, int index) {
                         const SessionFileBytes exported =
                             ChooseExportFormat(path.toStdString(), index) ==
                                     ExportFormat::SigrokSession
                                 ? EncodeSigrokSession(SessionDataOf(model_.Frame()))
                                 : SessionFileBytes{FrameCsv(model_.Frame()), {}};
                         // An encoding error ends the export before the file is opened, so a file
                         // already at that path keeps its contents.
                         if (!exported.error.empty()) {
                             return ShowErrorBox(&window_, exported.error);
                         }
                         Write(window_, path, exported.bytes);
                     });
}

void ScopeWindowOutput::SaveScreenBmp() {
    OpenBmpDialog(window_, [this](const QString& path) {
        Write(window_, path, EncodeBmp(pictures_.Bitmap()));
    });
}

// The instrument's bytes are written as they are, without passing through EncodeBmp as the screen
// does in SaveScreenBmp.
void ScopeWindowOutput::SaveCapturedPicture() {
    OpenBmpDialog(window_, [this](const QString& path) {
        const std::span<const std::uint8_t> picture = host_.Instrument().Picture();
        Write(window_, path,
              std::string_view(reinterpret_cast<const char*>(picture.data()), picture.size()));
    });
}

void ScopeWindowOutput::SaveData() {
    OpenSaveDialog(&window_, "SaveDialog1", "Wavetrak Data Save", "Wavetrak Data (*.DSO)", "DSO",
                   [this](const QString& path) {
                       const FileStatus saved =
                           SaveFrameAndNotes(LocalPath(path), model_.Frame(), NotesLinesOf(c_));
                       // A failed save returns here, so the title keeps naming the last file that
                       // was really written.
                       if (!saved.ok()) return ShowErrorBox(&window_, FileErrorMessage(saved));
                       window_.setWindowTitle(path);
                   });
}

}  // namespace wavetrak
