// Compiled as part of the link, which uses only the bottom layer: the build must refuse
// this include (the test expects the failure).
#include "base/ScopeFrame.h"
#include "link/InstrumentLink.h"
#include "scope/view/ScopeViewModel.h"
