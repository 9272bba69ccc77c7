/*
 * Runs the window test classes one after another in a single process under one QApplication, which
 * has to exist before a widget is made. Each class gets the same arguments, and a failure in one
 * does not keep the next from running.
 */
#include <QApplication>
#include <QTest>

#include "ScopeLargeViewTest.h"
#include "ScopeScreenTest.h"
#include "ScopeWindowAnalysisTest.h"
#include "ScopeWindowHistoryTest.h"
#include "ScopeWindowPicturesTest.h"
#include "ScopeWindowRunTest.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    wavetrak::testing::ScopeScreenTest screen;
    wavetrak::testing::ScopeWindowRunTest run;
    wavetrak::testing::ScopeWindowPicturesTest pictures;
    wavetrak::testing::ScopeWindowHistoryTest history;
    wavetrak::testing::ScopeLargeViewTest largeView;
    wavetrak::testing::ScopeWindowAnalysisTest analysis;
    const int screenFailures = QTest::qExec(&screen, argc, argv);
    const int runFailures = QTest::qExec(&run, argc, argv);
    const int pictureFailures = QTest::qExec(&pictures, argc, argv);
    const int historyFailures = QTest::qExec(&history, argc, argv);
    const int largeViewFailures = QTest::qExec(&largeView, argc, argv);
    const int analysisFailures = QTest::qExec(&analysis, argc, argv);
    // The sum becomes 0 or 1 because many systems keep only the low eight bits of an exit status:
    // 256 failures returned as they are would read as success.
    return screenFailures + runFailures + pictureFailures + historyFailures + largeViewFailures +
                       analysisFailures ==
                   0
               ? 0
               : 1;
}
