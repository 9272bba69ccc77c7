// File > Print of the real main window: the report of the window in ActiveSlot.
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>

#include "MainWindowHarness.h"
#include "ReportPrinting.h"
#include "TfrmPrintSetup.h"

// QtTest runs init before and cleanup after each test slot, so every test drives a newly started
// main window and none inherits its printer or dialogs.
class MainWindowPrintTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowHarness> h_;

  private slots:
    void init() {
        h_ = std::make_unique<MainWindowHarness>();
        QVERIFY(h_->Start());
    }
    void cleanup() { h_.reset(); }

    void printsTheActiveWindowsReport() {
        // Print Setup makes the printer; point it at a PDF file before the print dialog.
        h_->window->PrintSetup1Click();
        auto* printing = h_->window->findChild<wavetrak::ReportPrinting*>();
        QVERIFY(printing);
        // Print Setup leaves its page dialog on screen; it is dismissed so that only the print
        // dialogs are open when Print is clicked.
        for (auto* dialog : h_->window->findChildren<QPageSetupDialog*>()) dialog->reject();
        const QString pdf = QString::fromStdString((h_->Folder() / "report.pdf").string());
        printing->Printer().setOutputFormat(QPrinter::PdfFormat);
        printing->Printer().setOutputFileName(pdf);
        QSignalSpy printed(printing, &wavetrak::ReportPrinting::ReportPrinted);

        h_->window->Print1Click();
        QPrintDialog* printDialog = nullptr;
        // The assignment sits inside the macro because QTRY_VERIFY evaluates its expression again
        // and again until it is true, so the pointer holds the dialog as soon as it exists.
        QTRY_VERIFY((printDialog = h_->window->findChild<QPrintDialog*>()));
        printDialog->accept();
        wavetrak::TfrmPrintSetup* setup = nullptr;
        QTRY_VERIFY((setup = h_->window->findChild<wavetrak::TfrmPrintSetup*>()));
        QTest::mouseClick(setup->PrintButton(), Qt::LeftButton);
        QTRY_COMPARE(printed.count(), 1);

        // The "-" sends the text to standard output. waitForFinished also returns false if
        // pdftotext could not be started, so the test needs that program on the path.
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Horizontal System Status")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Wavetrak - Notes..")));  // window 1's notes
    }
};

QTEST_MAIN(MainWindowPrintTest)
#include "MainWindowPrintTest.moc"
