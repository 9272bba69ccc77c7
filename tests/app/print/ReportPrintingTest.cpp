/*
 * Drives printing as a user would: Print1Click opens the print dialog, accepting it opens the
 * print setup dialog, and the Print button there writes the report, here to a PDF file in a
 * temporary folder. The tests look for the visible dialog among the main window's children, act on
 * it, and judge the outcome by the ReportPrinted signal, the settings, the file and the message
 * box. All of them work through one file-wide fixture, which init builds anew and cleanup
 * destroys.
 */
#include <QCheckBox>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "../../core/FileSizeLimit.h"
#include "PrintTests.h"
#include "ReportPrinting.h"
#include "TfrmPrintSetup.h"

namespace wavetrak::testing {
namespace {

// The main window's side of File > Print: its settings and the window in ActiveSlot.
struct PrintFixture {
    // Declared first so that it is destroyed last: the folder and its PDF are removed only after
    // the printing object and the window are gone.
    QTemporaryDir folder;
    QWidget mainWindow;
    GlobalSettings settings;
    std::optional<ReportWindow> activeWindow;
    // Must follow the three members it is built from, since members are initialised in order of
    // declaration. The callback captures this and reads activeWindow at the time of the call, so a
    // test can clear the window while a dialog is open.
    ReportPrinting printing{&mainWindow, settings, [this] { return activeWindow; }};

    PrintFixture() {
        ReportWindow window;
        window.ScopeBitmap.FillRect(20, 20, 40, 40, 0xFFFFFF);
        window.Notes = {"a line of notes"};
        activeWindow = window;
        // Writing to a PDF file lets the tests run without a printer and gives them a file to
        // inspect.
        printing.Printer().setOutputFormat(QPrinter::PdfFormat);
        printing.Printer().setOutputFileName(PdfPath());
        mainWindow.resize(640, 480);
        mainWindow.show();
    }

    QString PdfPath() const { return folder.filePath(QStringLiteral("report.pdf")); }

    // Finds a visible dialog of the given type anywhere below the main window, or returns null. A
    // closed dialog may still exist as a hidden child, so existence alone would not prove that it
    // is shown.
    template <typename Dialog>
    Dialog* Shown() const {
        for (Dialog* dialog : mainWindow.findChildren<Dialog*>()) {
            if (dialog->isVisible()) return dialog;
        }
        return nullptr;
    }
};

std::unique_ptr<PrintFixture> fixture;

// Extracts the text with the pdftotext program, which must be on the path; "-" sends its output to
// the standard output. A failed run gives an empty string, so a check that some text is absent
// proves something only beside one that other text is present.
QString PdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

}  // namespace

void ReportPrintingTest::init() {
    fixture = std::make_unique<PrintFixture>();
    QVERIFY(fixture->folder.isValid());
    QVERIFY(QTest::qWaitForWindowExposed(&fixture->mainWindow));
}

void ReportPrintingTest::cleanup() {
    // Ends the dialogs and the temporary folder with the test, so that the next one cannot find an
    // old dialog or an old report.
    fixture.reset();
}

void ReportPrintingTest::WithoutAScopeWindowSaysSoAndOpensNoDialog() {
    fixture->activeWindow.reset();
    fixture->printing.Print1Click();
    auto* box = fixture->Shown<QMessageBox>();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("No scope window is selected."));
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QVERIFY(!fixture->Shown<QPrintDialog>());
}

void ReportPrintingTest::PrintsThroughBothDialogsWithTheTickedPages() {
    QSignalSpy printed(&fixture->printing, &ReportPrinting::ReportPrinted);
    fixture->printing.Print1Click();
    auto* printDialog = fixture->Shown<QPrintDialog>();
    QVERIFY(printDialog);
    QCOMPARE(printDialog->windowModality(), Qt::WindowModal);
    printDialog->accept();

    TfrmPrintSetup* setup = nullptr;
    // The setup dialog need not be there when accept() returns, so the lookup is repeated while
    // events are processed.
    QTRY_VERIFY((setup = fixture->Shown<TfrmPrintSetup>()));
    QCOMPARE(setup->windowModality(), Qt::WindowModal);
    QVERIFY(printed.isEmpty());
    // This click unticks the notes; the setting and the PDF text below must both show it.
    QTest::mouseClick(setup->NotesBox(), Qt::LeftButton);
    QTest::mouseClick(setup->PrintButton(), Qt::LeftButton);

    // No wait is needed: the report is finished and the signal sent by the time the click returns.
    QCOMPARE(printed.count(), 1);
    QCOMPARE(printed.front().front().toBool(), true);
    QVERIFY(!fixture->settings.PrintNotes);
    const QString text = PdfText(fixture->PdfPath());
    QVERIFY2(text.contains(QStringLiteral("Scope")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Parameter Information")));
    QVERIFY(!text.contains(QStringLiteral("a line of notes")));
    // pdftotext ends each page with a form feed, so two pages would give a count of 2.
    QCOMPARE(text.count(QLatin1Char('\f')), 1);  // one page
}

void ReportPrintingTest::CancelInEitherDialogPrintsNothing_data() {
    QTest::addColumn<bool>("inPrintDialog");
    // The true row rejects the first dialog, and the second must then not appear; the false row
    // accepts the first and cancels the second.
    QTest::newRow("print dialog") << true;
    QTest::newRow("Print Data Setup.") << false;
}

void ReportPrintingTest::CancelInEitherDialogPrintsNothing() {
    QFETCH(bool, inPrintDialog);
    QSignalSpy printed(&fixture->printing, &ReportPrinting::ReportPrinted);
    fixture->printing.Print1Click();
    auto* printDialog = fixture->Shown<QPrintDialog>();
    QVERIFY(printDialog);
    if (inPrintDialog) {
        printDialog->reject();
        // Gives a setup dialog that was wrongly queued time to appear; checked at once, its
        // absence would prove nothing.
        QTest::qWait(50);
        QVERIFY(!fixture->Shown<TfrmPrintSetup>());
    } else {
        printDialog->accept();
        TfrmPrintSetup* setup = nullptr;
        QTRY_VERIFY((setup = fixture->Shown<TfrmPrintSetup>()));
        QTest::mouseClick(setup->ScopeDataBox(), Qt::LeftButton);
        QTest::mouseClick(setup->CancelButton(), Qt::LeftButton);
        QVERIFY(!fixture->settings.PrintScopeData);  // kept though cancelled
    }
    QTest::qWait(50);
    QVERIFY(printed.isEmpty());
    QVERIFY(!QFile::exists(fixture->PdfPath()));
}

void ReportPrintingTest::WindowClosedWhileTheDialogsWereOpenPrintsNothing() {
    QSignalSpy printed(&fixture->printing, &ReportPrinting::ReportPrinted);
    fixture->printing.Print1Click();
    auto* printDialog = fixture->Shown<QPrintDialog>();
    QVERIFY(printDialog);
    printDialog->accept();
    TfrmPrintSetup* setup = nullptr;
    QTRY_VERIFY((setup = fixture->Shown<TfrmPrintSetup>()));
    // The window goes away after both dialogs have opened, so only a fresh look at the active
    // window on Print can notice it.
    fixture->activeWindow.reset();
    QTest::mouseClick(setup->PrintButton(), Qt::LeftButton);

    QTRY_VERIFY(fixture->Shown<QMessageBox>());
    QCOMPARE(fixture->Shown<QMessageBox>()->text(), QStringLiteral("No scope window is selected."));
    QVERIFY(printed.isEmpty());
    QVERIFY(!QFile::exists(fixture->PdfPath()));
}

// A PDF file is saved as every file is: a disk that fills before the report is whole
// leaves the old file, and the box names the file and the cause.
void ReportPrintingTest::APdfFileThatCannotBeWrittenIsNamedAndTheOldOneKept() {
    {
        // The inner block closes the file, so its text is on disk before printing starts.
        QFile old(fixture->PdfPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an old report");
    }
    QSignalSpy printed(&fixture->printing, &ReportPrinting::ReportPrinted);
    fixture->printing.Print1Click();
    auto* printDialog = fixture->Shown<QPrintDialog>();
    QVERIFY(printDialog);
    printDialog->accept();
    TfrmPrintSetup* setup = nullptr;
    QTRY_VERIFY((setup = fixture->Shown<TfrmPrintSetup>()));
    {
        // The limit covers only the click that writes the report, and ends before the old file is
        // read back.
        FileSizeLimit limit(1024);
        QTest::mouseClick(setup->PrintButton(), Qt::LeftButton);
    }

    QCOMPARE(printed.count(), 1);
    // A failed report still sends the signal once, with false; cancelling sends none.
    QCOMPARE(printed.front().front().toBool(), false);
    QTRY_VERIFY(fixture->Shown<QMessageBox>());
    const QString text = fixture->Shown<QMessageBox>()->text();
    QVERIFY2(text.contains(fixture->PdfPath() + QStringLiteral(": File too large")),
             qPrintable(text));
    QFile kept(fixture->PdfPath());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("an old report"));
}

void ReportPrintingTest::PrintSetupOpensThePageSetupWindowModal() {
    fixture->printing.PrintSetup1Click();
    auto* dialog = fixture->Shown<QPageSetupDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    // The page setup must edit the same printer object that the report is printed on, or its
    // choices would be lost.
    QCOMPARE(dialog->printer(), &fixture->printing.Printer());
    dialog->reject();
}

}  // namespace wavetrak::testing
