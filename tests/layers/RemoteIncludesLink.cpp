// Compiled as part of the automation clients' commands, which reach the instrument only
// through the running program: the build must refuse this include (the test expects the
// failure).
#include "link/InstrumentLink.h"
#include "remote/RemoteCommands.h"
