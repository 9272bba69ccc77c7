// Compiled as part of the scope layer, which may not use the link: the build must refuse
// this include (the test expects the failure).
#include "base/ScopeFrame.h"
#include "link/InstrumentLink.h"
