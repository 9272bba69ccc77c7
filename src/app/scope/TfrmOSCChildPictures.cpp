// The popup menu's items for other programs: the screen on the clipboard, saved as PNG or
// SVG, and the frame exported as CSV or as a sigrok session.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>

#include "ScopeWindowDialogs.h"
#include "TfrmOSCChild.h"
#include "files/FileIo.h"
#include "files/SigrokSessionFile.h"
#include "scope/encode/FrameCsv.h"
#include "scope/encode/PngImage.h"
#include "scope/encode/ScopeSvg.h"
#include "scope/render/ScaledPicture.h"
#include "scope/session/SessionData.h"
#include "scope/view/AnalysisLayers.h"

namespace wavetrak {
namespace {

// The picture choices of "Save Picture As...": PNG at three scales, or SVG (scale 0).
struct PictureChoice {
    // The text the dialog lists for this choice, also handed over as its file filter.
    const char* filter;
    // Screen pixels are enlarged by this factor in each direction; 0 marks the SVG entry, which
    // has no factor of its own and takes pictureScale_ instead.
    int scale;
};
// The position in this table is the index that SavePictureAsClick gets back from the dialog, so
// the filters and suffixes must be built from it in this same order.
constexpr std::array<PictureChoice, 4> PictureChoices{{
    {"PNG, 1 x 1 (*.png)", 1},
    {"PNG, 2 x 2 (*.png)", 2},
    {"PNG, 4 x 4 (*.png)", 4},
    {"SVG (*.svg)", 0},
}};

// ExportClick treats index 1 as the sigrok session and pairs these entries with its suffix list by
// position, so a change of order has to be made in both places.
constexpr std::array<const char*, 2> ExportFilters{"CSV (*.csv)", "sigrok session (*.sr)"};

QImage ToQImage(const RgbImage& image) {
    // The row length is passed explicitly because the pixels are packed at 3 bytes each, while
    // QImage would otherwise expect rows padded to 4 bytes: a row of 601 pixels has 1803 bytes
    // here, not 1804.
    const QImage view(image.Rgb().data(), static_cast<int>(image.Width()),
                      static_cast<int>(image.Height()), static_cast<qsizetype>(image.Width() * 3),
                      QImage::Format_RGB888);
    // The view only borrows the pixels of the RgbImage. The deep copy lets the result outlive it,
    // which CopyPictureClick needs since it passes a temporary.
    return view.copy();
}

}  // namespace

void TfrmOSCChild::ConnectPictures() {
    connect(c_.CopyPicture, &QAction::triggered, this, &TfrmOSCChild::CopyPictureClick);
    connect(c_.SavePictureAs, &QAction::triggered, this, &TfrmOSCChild::SavePictureAsClick);
    connect(c_.ExportData, &QAction::triggered, this, &TfrmOSCChild::ExportClick);
}

// An image for programs that paste pictures, an SVG for those that take vectors.
void TfrmOSCChild::CopyPictureClick() {
    auto* data = new QMimeData;
    // The copy uses the scale of the last PNG saved from this window, so after a 4 x 4 save it is
    // 4 x 4 as well.
    data->setImageData(ToQImage(ScaledPicture(pictures_.Bitmap(), pictureScale_)));
    // The SVG is drawn afresh from the frame and its display settings, with the analysis layers as
    // underlay, and not traced from the bitmap.
    const std::string svg = RenderScopeSvg(
        model_.Frame(), model_.Display(), host_.Colors(), pictureScale_,
        AnalysisSvgUnderlay(model_.Layers(), model_.Frame(), model_.Display(), host_.Colors()));
    data->setData("image/svg+xml", QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    // The clipboard takes ownership of the data here, so it must not be deleted or changed
    // afterwards.
    QApplication::clipboard()->setMimeData(data);
}

void TfrmOSCChild::SavePictureAsClick() {
    QStringList filters;
    QStringList suffixes;
    for (const PictureChoice& choice : PictureChoices) {
        filters << choice.filter;
        suffixes << (choice.scale == 0 ? "svg" : "png");
    }
    OpenChoiceDialog(
        this, "SavePictureDialog", "Save Picture As", filters, suffixes,
        [this](const QString& path, int index) {
            // A negative index falls back to the first entry, PNG at 1 x 1.
            const PictureChoice choice =
                PictureChoices[static_cast<std::size_t>(std::max(index, 0))];
            // A name ending in .svg is an SVG whatever the filter said.
            const bool svg = path.endsWith(".svg", Qt::CaseInsensitive) ||
                             (choice.scale == 0 && !path.endsWith(".png", Qt::CaseInsensitive));
            // Scale 0 can still reach the PNG encoder's branch: "a.png" under the SVG filter is
            // written as a PNG, at the remembered scale. The other way round, "a.svg" under "PNG,
            // 4 x 4" becomes an SVG at scale 4.
            const int scale = choice.scale == 0 ? pictureScale_ : choice.scale;
            const std::string bytes =
                svg ? RenderScopeSvg(model_.Frame(), model_.Display(), host_.Colors(), scale,
                                     AnalysisSvgUnderlay(model_.Layers(), model_.Frame(),
                                                         model_.Display(), host_.Colors()))
                    : EncodePng(pictures_.Bitmap(), scale);
            const FileStatus written = WriteWholeFile(LocalPath(path), bytes);
            if (!written.ok()) return ShowErrorBox(this, FileErrorMessage(written));
            // Reached only after a successful write, so a failed save leaves the remembered scale
            // alone, and an SVG never changes it.
            if (!svg) pictureScale_ = scale;
        });
}

void TfrmOSCChild::ExportClick() {
    const QStringList filters{ExportFilters[0], ExportFilters[1]};
    OpenChoiceDialog(
        this, "ExportDialog", "Export", filters, {"csv", "sr"},
        [this](const QString& path, int index) {
            // The name's ending wins over the filter: "a.sr" is a session even under CSV, and
            // "a.csv" is CSV even under sigrok. A name with neither ending follows the filter.
            const bool session = path.endsWith(".sr", Qt::CaseInsensitive) ||
                                 (index == 1 && !path.endsWith(".csv", Qt::CaseInsensitive));
            // Only the CSV takes the reference along. Its bytes are wrapped with an empty error,
            // so both formats pass through the same check below.
            const SessionFileBytes exported =
                session ? EncodeSigrokSession(SessionDataOf(model_.Frame()))
                        : SessionFileBytes{model_.Reference()
                                               ? FrameCsv(model_.Frame(), *model_.Reference())
                                               : FrameCsv(model_.Frame()),
                                           {}};
            // An encoding error returns before the write, so no partial file is produced.
            if (!exported.error.empty()) return ShowErrorBox(this, exported.error);
            const FileStatus written = WriteWholeFile(LocalPath(path), exported.bytes);
            if (!written.ok()) ShowErrorBox(this, FileErrorMessage(written));
        });
}

}  // namespace wavetrak
