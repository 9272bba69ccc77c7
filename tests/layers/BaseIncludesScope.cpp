// Compiled as part of the bottom layer, which uses no other: the build must refuse this
// include (the test expects the failure).
#include "base/ScopeFrame.h"
#include "scope/frame/FrameTexts.h"
