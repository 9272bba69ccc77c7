#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "TfrmMain.h"

namespace wavetrak {
class TfrmOSCChild;
}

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
// CPU per cent of one core this process used while the event loop ran for the seconds given.
double CpuPercentOver(int seconds);

// The main window with the settings given, its data in folder; shown, with the start-up
// boxes closed as a user would. startSeconds, when given, receives the seconds since the
// process started. None when it did not come up.
std::unique_ptr<TfrmMain> StartWindow(const QTemporaryDir& folder, const GlobalSettings& settings,
                                      double* startSeconds);
// Closes the message boxes that are up, as a user would.
void CloseMessageBoxes(QWidget& window);
// Presses the button once it is enabled; false when it was not within the limit.
bool PressWhenEnabled(QWidget& window, const QString& caption, int limitMs);

// File > Save of the active scope window into path, the dialog answered as a user would:
// the file chosen, then accepted.
void SaveThroughDialog(TfrmMain& window, const QString& path);

// Whether a capture's picture and a data file hold what the program has.
struct CaptureSaved {
    bool pictureOk = false;
    bool dataOk = false;
};
// STOP, "&Capture", File > Save into dataFile, RUN again, as a user would.
CaptureSaved CaptureAndSave(TfrmMain& window, TfrmOSCChild& scope, const QString& dataFile);

}  // namespace wavetrak::bench
