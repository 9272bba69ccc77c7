#pragma once

#include <string>

#include "link/PortAccessMessage.h"

namespace wavetrak {

// Asks the system why a serial device would not open: is it there, may this process read
// and write it, which group owns it and whether the user is in that group, now or only
// from the next login on.
PortAccessFacts ProbePortAccess(const std::string& devicePath, const std::string& systemError);

}  // namespace wavetrak
