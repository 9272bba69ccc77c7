/*
 * Runs the print test classes in turn under one QApplication, which widgets need. The results are
 * or-ed together, so a failure in one class survives later passes.
 */
#include <QApplication>
#include <QtTest>

#include "PrintTests.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int status = 0;
    {
        wavetrak::testing::PrintSetupTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        wavetrak::testing::ReportPrintingTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        wavetrak::testing::PdfPageTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}
