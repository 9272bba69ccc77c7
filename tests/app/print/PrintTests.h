/*
 * Declares the Qt Test classes for printing. Qt Test runs each private slot as a test, except init
 * and cleanup, which it runs around every test and data row, and the slots ending in _data, which
 * supply the rows for their namesake.
 */
#pragma once

#include <QObject>

namespace wavetrak::testing {

class PrintSetupTest : public QObject {
    Q_OBJECT
  private slots:
    void ShowsItsBoxesAndFocusesPrint();
    void StoresTheBoxesBackOnEitherButton_data();
    void StoresTheBoxesBackOnEitherButton();
};

class ReportPrintingTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void WithoutAScopeWindowSaysSoAndOpensNoDialog();
    void PrintsThroughBothDialogsWithTheTickedPages();
    void CancelInEitherDialogPrintsNothing_data();
    void CancelInEitherDialogPrintsNothing();
    void WindowClosedWhileTheDialogsWereOpenPrintsNothing();
    void APdfFileThatCannotBeWrittenIsNamedAndTheOldOneKept();
    void PrintSetupOpensThePageSetupWindowModal();
};

class PdfPageTest : public QObject {
    Q_OBJECT
  private slots:
    void ReportFontIsLiberationSans();
    void ScopePageFitsA4AtFullScale();
};

}  // namespace wavetrak::testing
