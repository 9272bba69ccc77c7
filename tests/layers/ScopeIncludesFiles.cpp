// Compiled as part of the scope layer, which stands on the bottom layer alone: the build
// must refuse this include (the test expects the failure).
#include "base/ScopeFrame.h"
#include "files/FileIo.h"
#include "scope/view/ScopeViewModel.h"
