#pragma once

#include "scope/view/ScopeViewModel.h"

namespace wavetrak::cli {

// A scope window as a new window shows the frame: created today, then the frame loaded.
ScopeViewModel LoadedWindow(const TScopeFrame& frame);

}  // namespace wavetrak::cli
