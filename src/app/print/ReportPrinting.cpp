/*
 * Takes a print request through a chain of window-modal dialogs to a finished report. The steps
 * are joined by the dialogs' accepted signals rather than by return values, so cancelling one ends
 * the chain with nothing printed. The shared printer and settings carry the choices from step to
 * step, and the final step sends the pages to the printer or saves them as a PDF file.
 */
#include "ReportPrinting.h"

#include <QFile>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <filesystem>
#include <string>

#include "ReportJob.h"
#include "TfrmPrintSetup.h"
#include "scope/window/ScopeWindowTable.h"

namespace wavetrak {

inline constexpr char PrinterNotStartedText[] = "The printer could not be started.";

ReportPrinting::ReportPrinting(QWidget* mainWindow, GlobalSettings& settings,
                               ActiveReportWindow activeWindow)
    : QObject(mainWindow),
      mainWindow_(mainWindow),
      settings_(settings),
      activeWindow_(std::move(activeWindow)),
      printer_(QPrinter::HighResolution) {
    // Also names the file the print dialog offers when printing to a PDF file.
    printer_.setDocName(QStringLiteral("Wavetrak"));
}

void ReportPrinting::Print1Click() {
    // Asked here only to spare the user the dialogs; the content itself is fetched again at
    // printing.
    if (!activeWindow_()) {
        ShowMessage(QString::fromUtf8(NoScopeWindowText.data(), NoScopeWindowText.size()), false);
        return;
    }
    auto* dialog = new QPrintDialog(&printer_, mainWindow_);
    // The dialog is on the heap and open() returns at once; without this each use would leave one
    // more child on the main window until that closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, &ReportPrinting::ShowContentDialog);
    dialog->open();
}

void ReportPrinting::PrintSetup1Click() {
    auto* dialog = new QPageSetupDialog(&printer_, mainWindow_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void ReportPrinting::ShowContentDialog() {
    auto* dialog = new TfrmPrintSetup(settings_, mainWindow_);
    connect(dialog, &QDialog::accepted, this, &ReportPrinting::PrintActiveWindow);
    dialog->open();
}

// The window may have closed while the dialogs were open: then there is nothing to print.
void ReportPrinting::PrintActiveWindow() {
    const std::optional<ReportWindow> window = activeWindow_();
    if (!window) {
        ShowMessage(QString::fromUtf8(NoScopeWindowText.data(), NoScopeWindowText.size()), false);
        return;
    }
    // Read only now, after the content dialog has been accepted, so the pages follow its boxes.
    const ReportPages pages{settings_.PrintScopeData, settings_.PrintNotes};
    // Both are needed: PDF output without a file name has no path to save to and takes the
    // printer's way below.
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty()) {
        emit ReportPrinted(SavePdfFile(*window, pages));
        return;
    }
    const bool ok = PrintReportOn(printer_, *window, settings_.Colors, pages, ReportTimeNow);
    if (!ok) ShowMessage(QString::fromLatin1(PrinterNotStartedText), true);
    emit ReportPrinted(ok);
}

// A PDF file chosen in the print dialog is saved as every other file is, rather than
// written in place by the printer: the printer's page and resolution, rendered in memory.
bool ReportPrinting::SavePdfFile(const ReportWindow& window, ReportPages pages) {
    const std::string bytes = RenderPdfReport(
        [this](QPdfWriter& writer) {
            writer.setResolution(printer_.resolution());
            writer.setPageLayout(printer_.pageLayout());
            writer.setTitle(printer_.docName());
            writer.setCreator(printer_.creator());
        },
        window, settings_.Colors, pages, ReportTimeNow);
    // encodeName gives the file system's own bytes, so names beyond ASCII survive the step to a
    // path.
    const std::filesystem::path path(QFile::encodeName(printer_.outputFileName()).toStdString());
    // Empty bytes mean rendering failed; nothing is written then, so a file already at the path
    // stays as it was.
    const FileStatus written =
        bytes.empty() ? FileStatus{PrinterNotStartedText} : WriteWholeFile(path, bytes);
    if (!written.ok()) ShowMessage(QString::fromStdString(FileErrorMessage(written)), true);
    return written.ok();
}

// Returns while the box is still up, so ReportPrinted is emitted without waiting for the user's
// answer.
void ReportPrinting::ShowMessage(const QString& text, bool error) {
    auto* box = new QMessageBox(error ? QMessageBox::Critical : QMessageBox::Information,
                                QStringLiteral("Wavetrak"), text, QMessageBox::Ok, mainWindow_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace wavetrak
