#include <QApplication>
#include <QTest>

#include "ScopeScreenTest.h"
#include "ScopeWindowPicturesTest.h"
#include "ScopeWindowRunTest.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    wavetrak::testing::ScopeScreenTest screen;
    wavetrak::testing::ScopeWindowRunTest run;
    wavetrak::testing::ScopeWindowPicturesTest pictures;
    const int screenFailures = QTest::qExec(&screen, argc, argv);
    const int runFailures = QTest::qExec(&run, argc, argv);
    const int pictureFailures = QTest::qExec(&pictures, argc, argv);
    return screenFailures + runFailures + pictureFailures == 0 ? 0 : 1;
}
