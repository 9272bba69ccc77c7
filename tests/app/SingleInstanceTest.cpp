// One running program a user: the lock, a crashed run's lock, and a second start.
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "SingleInstance.h"

using namespace wavetrak;

class SingleInstanceTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString LockPath() const { return dir_.filePath("wavetrak.lock"); }

  private slots:
    void secondHolderIsRefusedUntilTheFirstEnds() {
        auto first = std::make_unique<SingleInstance>(LockPath());
        QVERIFY(first->Acquired());
        QVERIFY(!SingleInstance(LockPath()).Acquired());
        first.reset();
        QVERIFY(SingleInstance(LockPath()).Acquired());
    }

    // The lock file of a process that has ended does not block the next start.
    void lockOfACrashedRunIsTakenOver() {
        const pid_t child = fork();
        if (child == 0) _exit(0);
        waitpid(child, nullptr, 0);
        QFile lock(LockPath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(child) + "\n" + QCoreApplication::applicationName().toUtf8() +
                   "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        QVERIFY(SingleInstance(LockPath()).Acquired());
    }

    // The program itself: a second start says so and ends before opening anything.
    void secondProgramStartIsRefused() {
        const QString bin = qEnvironmentVariable("WAVETRAK_TEST_BIN");
        QVERIFY2(!bin.isEmpty(), "WAVETRAK_TEST_BIN names the folder of the programs");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", dir_.filePath("run"));
        env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
        env.insert("XDG_DATA_HOME", dir_.filePath("data"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(bin + "/wavetrak", {"--quit-after", "20"});
        QVERIFY(first.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(dir_.filePath("run/wavetrak.lock")); },
                                10000));

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(bin + "/wavetrak", {"--quit-after", "2"});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(second.readAllStandardError().contains("Wavetrak is already running.."));
        // Nothing of the second run reached the settings or the data folder.
        QVERIFY(!QFile::exists(dir_.filePath("data/wavetrak/OSCTEMP.DSO")));
        first.terminate();
        QVERIFY(first.waitForFinished(10000));
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
