#pragma once

#include "AppOptions.h"

class QApplication;

namespace wavetrak {

// The program from its options to the end of its event loop: the single-instance check
// first, then (for the demo) the simulator, then the main window. Returns the exit code.
int RunWavetrak(QApplication& application, const AppOptions& options);

}  // namespace wavetrak
