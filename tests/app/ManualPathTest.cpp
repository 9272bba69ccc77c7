// Where Help looks for the manual: beside the program in the build tree, under share/ when
// the program is installed.
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "AppPaths.h"

namespace fs = std::filesystem;

class ManualPathTest : public QObject {
    Q_OBJECT

  private slots:
    void FindsTheManualInTheBuildTreeOrTheInstalledPrefix() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const fs::path root = dir.path().toStdString();
        const fs::path bin = root / "usr" / "bin";
        fs::create_directories(bin);
        const fs::path beside = bin / "manual" / "index.html";
        const fs::path installed = root / "usr" / "share" / "doc" / "wavetrak" / "index.html";

        // Neither: the build tree's place, which the "missing manual" message names.
        QCOMPARE(wavetrak::ManualPath(bin), beside);
        fs::create_directories(installed.parent_path());
        std::ofstream(installed) << "<html></html>";
        QCOMPARE(wavetrak::ManualPath(bin), installed);
        fs::create_directories(beside.parent_path());
        std::ofstream(beside) << "<html></html>";
        QCOMPARE(wavetrak::ManualPath(bin), beside);
    }
};

QTEST_MAIN(ManualPathTest)
#include "ManualPathTest.moc"
