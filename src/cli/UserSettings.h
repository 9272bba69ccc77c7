#pragma once

#include <iosfwd>

#include "base/GlobalSettings.h"

namespace wavetrak::cli {

// The user's settings file, or the defaults with a line on errors saying why the file
// could not be used.
GlobalSettings LoadUserSettings(std::ostream& errors);

}  // namespace wavetrak::cli
