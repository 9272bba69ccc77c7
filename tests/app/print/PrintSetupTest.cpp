/*
 * Drives TfrmPrintSetup on its own and checks its look, the state it takes from GlobalSettings and
 * what it writes back. The second test is run once for each row that its _data function adds. The
 * rule it holds the dialog to is that either button stores the boxes, while only Print emits
 * accepted.
 */
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "PrintTests.h"
#include "TfrmPrintSetup.h"

namespace wavetrak::testing {

void PrintSetupTest::ShowsItsBoxesAndFocusesPrint() {
    GlobalSettings settings;
    settings.PrintScopeData = true;
    settings.PrintNotes = false;
    // The dialog has no parent to delete it. QPointer turns null when its object is destroyed,
    // which is how the end of the test sees that the dialog freed itself.
    QPointer<TfrmPrintSetup> dialog = new TfrmPrintSetup(settings);
    dialog->show();
    // Being active matters here, not just visible: focusWidget below reports a widget only while
    // its window has the focus.
    QVERIFY(QTest::qWaitForWindowActive(dialog));

    QCOMPARE(dialog->windowTitle(), QStringLiteral("Print Data Setup."));
    QCOMPARE(dialog->size(), QSize(287, 118));
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(dialog->PrintButton()->text(), QStringLiteral("Print"));
    QCOMPARE(dialog->CancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog->ScopeDataBox()->text(), QStringLiteral("Scope Data"));
    QCOMPARE(dialog->NotesBox()->text(), QStringLiteral("Wavetrak Notes"));
    for (const QCheckBox* box : {dialog->ScopeDataBox(), dialog->NotesBox()}) {
        QVERIFY(box->font().bold());
        QCOMPARE(box->layoutDirection(), Qt::RightToLeft);  // the text left of the box
        QVERIFY(box->geometry().top() > dialog->PrintButton()->geometry().bottom());
    }
    QVERIFY(dialog->ScopeDataBox()->isChecked());
    QVERIFY(!dialog->NotesBox()->isChecked());
    QCOMPARE(QApplication::focusWidget(), dialog->PrintButton());

    dialog->reject();
    QTRY_VERIFY(dialog.isNull());  // freed when it closes
}

// The last two columns are both the steps and the expected result: false means that box is clicked
// once and must be stored as false.
void PrintSetupTest::StoresTheBoxesBackOnEitherButton_data() {
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("scopeData");
    QTest::addColumn<bool>("notes");
    QTest::newRow("Cancel, scope data unticked") << false << false << true;
    QTest::newRow("Cancel, notes unticked") << false << true << false;
    QTest::newRow("Print, both unticked") << true << false << false;
    QTest::newRow("Print, as they were") << true << true << true;
}

void PrintSetupTest::StoresTheBoxesBackOnEitherButton() {
    QFETCH(bool, print);
    QFETCH(bool, scopeData);
    QFETCH(bool, notes);
    // The clicks only untick, so the test relies on both flags being true in default settings.
    GlobalSettings settings;
    auto* dialog = new TfrmPrintSetup(settings);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QSignalSpy accepted(dialog, &QDialog::accepted);
    if (!scopeData) QTest::mouseClick(dialog->ScopeDataBox(), Qt::LeftButton);
    if (!notes) QTest::mouseClick(dialog->NotesBox(), Qt::LeftButton);
    QTest::mouseClick(print ? dialog->PrintButton() : dialog->CancelButton(), Qt::LeftButton);

    // Read straight after the click with no waiting, so the dialog has to store the boxes while
    // handling the click.
    QCOMPARE(settings.PrintScopeData, scopeData);
    QCOMPARE(settings.PrintNotes, notes);
    QCOMPARE(accepted.count(), print ? 1 : 0);
}

}  // namespace wavetrak::testing
