#include "ReportJob.h"

#include <QBuffer>
#include <QByteArray>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTime>

#include "PainterCanvas.h"

namespace wavetrak {
namespace {

// Fine enough that a picture pixel is a whole number of device pixels close to its share.
constexpr int PdfResolution = 600;
// About what a printer cannot reach at the paper's edge; with it the scope page fits A4.
constexpr double PdfMarginMillimetres = 6.35;

}  // namespace

std::string ReportTimeNow() {
    // Long formats name the time zone ("t"), which a clock on the page does not show.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("t+")));
    return QLocale::system().toString(QTime::currentTime(), format.simplified()).toStdString();
}

void SetUpPdfPage(QPdfWriter& writer, QPageSize::PageSizeId pageSize) {
    writer.setResolution(PdfResolution);
    writer.setPageLayout(QPageLayout(QPageSize(pageSize), QPageLayout::Portrait,
                                     QMarginsF(PdfMarginMillimetres, PdfMarginMillimetres,
                                               PdfMarginMillimetres, PdfMarginMillimetres),
                                     QPageLayout::Millimeter));
}

bool PrintReportOn(QPagedPaintDevice& device, const ReportWindow& window,
                   const DisplayColors& colors, ReportPages pages, const ReportClock& now) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    PainterCanvas canvas(painter, device);
    PrintReport(canvas, window, colors, pages, now);
    return painter.end();
}

std::string RenderPdfReport(const std::function<void(QPdfWriter&)>& setUpPage,
                            const ReportWindow& window, const DisplayColors& colors,
                            ReportPages pages, const ReportClock& now) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        setUpPage(writer);
        if (!PrintReportOn(writer, window, colors, pages, now)) return {};
    }
    return bytes.toStdString();
}

FileStatus WritePdfReport(const std::filesystem::path& path, QPageSize::PageSizeId pageSize,
                          const ReportWindow& window, const DisplayColors& colors,
                          ReportPages pages, const ReportClock& now) {
    const std::string bytes = RenderPdfReport(
        [pageSize](QPdfWriter& writer) {
            SetUpPdfPage(writer, pageSize);
            writer.setTitle(QStringLiteral("Wavetrak report"));
            writer.setCreator(QStringLiteral("Wavetrak"));
        },
        window, colors, pages, now);
    if (bytes.empty()) return {std::string(PdfNotStartedText), path};
    return WriteWholeFile(path, bytes);
}

}  // namespace wavetrak
