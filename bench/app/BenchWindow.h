#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "TfrmMain.h"

// What the desktop benches share: the process's own CPU time and memory, and a main window
// started in a folder of its own.
namespace wavetrak::bench {

// User and system CPU seconds of this process so far.
double CpuSeconds();
// Resident memory of this process in kilobytes.
long ResidentKilobytes();
// Open file descriptors of this process.
int OpenDescriptors();
// Runs the event loop for the time given, with no wake-ups of its own between.
void RunEventsFor(int milliseconds);

// The main window with the settings given, its data in folder; shown, with the start-up
// boxes closed as a user would. startSeconds, when given, receives the seconds since the
// process started. None when it did not come up.
std::unique_ptr<TfrmMain> StartWindow(const QTemporaryDir& folder, const GlobalSettings& settings,
                                      double* startSeconds);
// Closes the message boxes that are up, as a user would.
void CloseMessageBoxes(QWidget& window);
// Presses the button once it is enabled; false when it was not within the limit.
bool PressWhenEnabled(QWidget& window, const QString& caption, int limitMs);

}  // namespace wavetrak::bench
