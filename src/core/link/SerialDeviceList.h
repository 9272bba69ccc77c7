#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wavetrak {

// A serial device the port dialog offers for a COM name.
struct SerialDevice {
    std::string path;        // as the program opens it: "/dev/serial/by-id/usb-...", "/dev/ttyUSB0"
    std::string kernelName;  // the tty behind it: "ttyUSB0"
    std::string product;     // USB product name; empty for a device that is not on USB
};

// The serial devices present under root (the system's "/" in the program, a folder tree in
// tests), best choices first: the stable /dev/serial/by-id/ names, then /dev/ttyUSB*,
// /dev/ttyACM* and the /dev/ttyS* that sysfs shows to be real ports. Each group is in
// natural order (ttyUSB2 before ttyUSB10).
std::vector<SerialDevice> ListSerialDevices(const std::filesystem::path& root);

// "path — product" for the dialog's list, or the path alone.
std::string SerialDeviceLabel(const SerialDevice& device);

}  // namespace wavetrak
