/*
 * Takes a report from the menu choice to the printer through a chain of dialogs. Each step starts
 * on the accepted signal of the one before: the print dialog, the content dialog, then
 * PrintActiveWindow. Cancelling either dialog therefore ends the chain with nothing printed. The
 * print dialog and the page setup both work on printer_, so their choices carry over to later
 * reports.
 */
#include "ReportPrinting.h"

#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>

#include "ReportJob.h"
#include "TfrmPrintSetup.h"
#include "scope/ScopeWindowTable.h"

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
    // Asked here only to spare the user two dialogs for nothing; the content to print is fetched
    // again at the end.
    if (!activeWindow_()) {
        ShowMessage(QString::fromUtf8(NoScopeWindowText.data(), NoScopeWindowText.size()), false);
        return;
    }
    auto* dialog = new QPrintDialog(&printer_, mainWindow_);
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
    // TfrmPrintSetup sets its own delete-on-close attribute, so it is not set here.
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
    // The content dialog has stored its tick boxes before accepted is emitted, so the settings
    // already hold the choice for this job.
    const ReportPages pages{settings_.PrintScopeData, settings_.PrintNotes};
    const bool ok = PrintReportOn(printer_, *window, settings_.Colors, pages, ReportTimeNow);
    if (!ok) ShowMessage(QString::fromLatin1(PrinterNotStartedText), true);
    // Also sent after a failure, without waiting for the message box to be closed, but not when no
    // window was left to print.
    emit ReportPrinted(ok);
}

void ReportPrinting::ShowMessage(const QString& text, bool error) {
    auto* box = new QMessageBox(error ? QMessageBox::Critical : QMessageBox::Information,
                                QStringLiteral("Wavetrak"), text, QMessageBox::Ok, mainWindow_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace wavetrak
