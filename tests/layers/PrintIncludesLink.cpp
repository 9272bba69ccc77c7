// Compiled as part of the printed report, which uses the scope and the bottom layer: the
// build must refuse this include (the test expects the failure).
#include "link/InstrumentLink.h"
#include "print/PrintReport.h"
#include "scope/view/ScopeViewModel.h"
