/*
 * Runs a simulator program as a child process and learns the path of its terminal from the first
 * line it prints. Start checks the file, launches it and blocks until that line is in, so
 * TerminalPath has a value only after Start returned true. The destructor asks the child to end
 * and kills it if it lingers.
 */
#include "DemoSimulator.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QFileInfo>

namespace wavetrak {
namespace {

constexpr int StartLimitMs = 5000;
constexpr int StopLimitMs = 2000;

}  // namespace

QStringList DemoSimulatorArguments() {
    return {QStringLiteral("--pace"), QStringLiteral("921600")};
}

DemoSimulator::DemoSimulator(QString program) : program_(std::move(program)) {}

DemoSimulator::~DemoSimulator() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    // If the child ended in time, the last wait returns at once; after a kill it lets the child be
    // reaped.
    if (!process_.waitForFinished(StopLimitMs)) process_.kill();
    process_.waitForFinished(StopLimitMs);
}

bool DemoSimulator::Start(const QStringList& extraArguments) {
    if (!QFileInfo(program_).isExecutable()) {
        error_ = QStringLiteral("The simulator was not found: %1").arg(program_);
        return false;
    }
    // The child goes when the program goes, however it ends.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Kept apart so that nothing written to stderr can land in front of the terminal's path.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.setReadChannel(QProcess::StandardOutput);
    process_.start(program_, extraArguments);
    if (!process_.waitForStarted(StartLimitMs)) {
        error_ = QStringLiteral("The simulator did not start: %1").arg(process_.errorString());
        return false;
    }
    // Its first line is the path of its terminal.
    while (!process_.canReadLine()) {
        // The limit starts afresh with each piece of output; a child that exits without a full
        // line also ends the wait.
        if (!process_.waitForReadyRead(StartLimitMs)) {
            error_ = QStringLiteral("The simulator did not name its terminal.");
            return false;
        }
    }
    terminalPath_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    return !terminalPath_.isEmpty();
}

}  // namespace wavetrak
