#pragma once

#include <memory>

#include "D2xxBackend.h"
#include "base/GlobalSettings.h"

namespace wavetrak {

// A device path named in the settings is taken as it is, through the kernel's driver.
// Otherwise FTDI's library when it is installed and can open the device, else the first
// FTDI serial device the kernel lists.
std::unique_ptr<D2xxBackend> ChooseD2xxBackend(const GlobalSettings& settings);

}  // namespace wavetrak
