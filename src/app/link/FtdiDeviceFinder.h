#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wavetrak {

// The kernel's serial devices (ttyUSB*) whose USB device has FTDI's vendor id 0403,
// in the order of their numbers, as paths under the device folder.
std::vector<std::filesystem::path> FindFtdiSerialDevices(
    const std::filesystem::path& sysfsRoot = "/sys", const std::filesystem::path& devRoot = "/dev");

}  // namespace wavetrak
