#pragma once

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "files/FileIo.h"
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

// The report rendered as a PDF into memory, the writer's page set up by setUpPage.
// Empty when the PDF could not be started.
std::string RenderPdfReport(const std::function<void(QPdfWriter&)>& setUpPage,
                            const ReportWindow& window, const DisplayColors& colors,
                            ReportPages pages, const ReportClock& now);

inline constexpr std::string_view PdfNotStartedText = "The PDF file could not be started";

// The report as a PDF file of the given page size, saved as every file is (FileIo).
FileStatus WritePdfReport(const std::filesystem::path& path, QPageSize::PageSizeId pageSize,
                          const ReportWindow& window, const DisplayColors& colors,
                          ReportPages pages, const ReportClock& now);

}  // namespace wavetrak
