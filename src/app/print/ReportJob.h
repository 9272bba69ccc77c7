#pragma once

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QString>
#include <string>

#include "print/PrintReport.h"

namespace wavetrak {

// The time in a title: now, in the system's long time format without a time zone.
std::string ReportTimeNow();

// The page of a PDF report: the size at 600 dpi with margins a printer could keep.
void SetUpPdfPage(QPdfWriter& writer, QPageSize::PageSizeId pageSize);

// One print job on the device: the report, then the end of the job. False when the
// device could not be started.
bool PrintReportOn(QPagedPaintDevice& device, const ReportWindow& window,
                   const DisplayColors& colors, ReportPages pages, const ReportClock& now);

// The report as a PDF file of the given page size, written beside the file and renamed
// over it. Returns an error text, empty when the file was written.
QString WritePdfReport(const QString& path, QPageSize::PageSizeId pageSize,
                       const ReportWindow& window, const DisplayColors& colors, ReportPages pages,
                       const ReportClock& now);

}  // namespace wavetrak
