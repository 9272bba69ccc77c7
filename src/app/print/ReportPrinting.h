#pragma once

#include <QObject>
#include <QPrinter>
#include <functional>
#include <optional>

#include "base/GlobalSettings.h"
#include "print/PrintReport.h"
#include "print/ReportWindow.h"

class QWidget;

namespace wavetrak {

// What to print: the report content of the scope window in ActiveSlot, asked for when
// the report is printed; none when no scope window is in use there.
using ActiveReportWindow = std::function<std::optional<ReportWindow>()>;

// File > Print and File > Print Setup of the main window. It keeps the one printer whose
// choices (from the print dialog or Print Setup) every report is printed with. Every
// dialog is window-modal and opened with open(), so the link keeps running meanwhile.
// The settings must outlive this object; the main window owns both.
class ReportPrinting : public QObject {
    Q_OBJECT
  public:
    ReportPrinting(QWidget* mainWindow, GlobalSettings& settings, ActiveReportWindow activeWindow);

    // The print dialog, then "Print Data Setup.", then the report of the window in
    // ActiveSlot. Without a scope window in use an information box says so instead.
    void Print1Click();
    // The printer's page setup.
    void PrintSetup1Click();

    QPrinter& Printer() { return printer_; }

  signals:
    // A report went to the printer (ok) or the printer could not be started.
    void ReportPrinted(bool ok);

  private:
    void ShowContentDialog();
    void PrintActiveWindow();
    bool SavePdfFile(const ReportWindow& window, ReportPages pages);
    void ShowMessage(const QString& text, bool error);

    QWidget* mainWindow_;
    GlobalSettings& settings_;
    ActiveReportWindow activeWindow_;
    QPrinter printer_;
};

}  // namespace wavetrak
