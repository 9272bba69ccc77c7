#include <QApplication>
#include <QTest>

#include "ScopeScreenTest.h"
#include "ScopeWindowRunTest.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    wavetrak::testing::ScopeScreenTest screen;
    wavetrak::testing::ScopeWindowRunTest run;
    const int screenFailures = QTest::qExec(&screen, argc, argv);
    const int runFailures = QTest::qExec(&run, argc, argv);
    return screenFailures + runFailures == 0 ? 0 : 1;
}
