#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace wavetrak {

// The virtual instrument of the demo: kx2600-sim from the program's own folder, run as a
// child on a pseudo-terminal of its own. It ends with this object, and with the program
// even when the program is killed.
// How the demo runs its simulator: paced as the instrument's USB converter sends, so the
// traces refresh at the polling's own rate, five times a second.
QStringList DemoSimulatorArguments();

class DemoSimulator {
  public:
    explicit DemoSimulator(QString program);
    ~DemoSimulator();
    DemoSimulator(const DemoSimulator&) = delete;
    DemoSimulator& operator=(const DemoSimulator&) = delete;

    // Starts the simulator and waits (a few seconds at most, before any window exists)
    // for the path of its terminal. False with Error() set when it does not come up.
    bool Start(const QStringList& extraArguments = {});
    const QString& TerminalPath() const { return terminalPath_; }
    const QString& Error() const { return error_; }

  private:
    QString program_;
    QProcess process_;
    QString terminalPath_;
    QString error_;
};

}  // namespace wavetrak
