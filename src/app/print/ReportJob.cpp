#include "ReportJob.h"

#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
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

QString WritePdfReport(const QString& path, QPageSize::PageSizeId pageSize,
                       const ReportWindow& window, const DisplayColors& colors, ReportPages pages,
                       const ReportClock& now) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    {
        QPdfWriter writer(&file);
        SetUpPdfPage(writer, pageSize);
        writer.setTitle(QStringLiteral("Wavetrak report"));
        writer.setCreator(QStringLiteral("Wavetrak"));
        if (!PrintReportOn(writer, window, colors, pages, now)) {
            file.cancelWriting();
            return QStringLiteral("The PDF file could not be started");
        }
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace wavetrak
