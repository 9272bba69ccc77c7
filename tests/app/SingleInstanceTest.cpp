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

    // A lock that cannot be made is no running program: the refusal names the lock file
    // and the system's reason.
    void lockThatCannotBeMadeIsNamed() {
        QFile inTheWay(dir_.filePath("file"));
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        const QString path = dir_.filePath("file/wavetrak.lock");
        const SingleInstance instance(path);
        QVERIFY(!instance.Acquired());
        QCOMPARE(instance.Refusal(),
                 QString("Wavetrak cannot start: its lock file %1, which keeps a second Wavetrak "
                         "from starting, cannot be created in %2: Not a directory.")
                     .arg(path, dir_.filePath("file")));
        const SingleInstance first(LockPath());
        QCOMPARE(SingleInstance(LockPath()).Refusal(), QString(AlreadyRunningText));
    }

    // The program without a runtime folder keeps its lock in the data folder; one it
    // cannot write is named, and the program ends before opening anything.
    void unusableDataFolderIsNamedAtStart() {
        const QString bin = qEnvironmentVariable("WAVETRAK_TEST_BIN");
        QVERIFY2(!bin.isEmpty(), "WAVETRAK_TEST_BIN names the folder of the programs");
        QFile inTheWay(dir_.filePath("data"));
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("XDG_RUNTIME_DIR");
        env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
        env.insert("XDG_DATA_HOME", dir_.filePath("data"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(bin + "/wavetrak", {"--quit-after", "2"});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 1);
        const QByteArray said = program.readAllStandardError();
        QVERIFY2(said.contains(dir_.filePath("data/wavetrak/wavetrak.lock").toUtf8()) &&
                     said.contains(": Not a directory."),
                 said.constData());
        QVERIFY(!said.contains(AlreadyRunningText));
        QVERIFY(!QFile::exists(dir_.filePath("config/wavetrak/KX2600.ini")));
        QFile::remove(dir_.filePath("data"));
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
