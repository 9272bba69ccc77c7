/*
 * Lists the ttyUSB entries under sysfs, keeps those whose USB ancestor carries the wanted vendor
 * id, sorts them by number and returns them as device paths. Filesystem errors on opening the
 * folder or resolving an entry mean no match rather than an exception.
 */
#include "FtdiDeviceFinder.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace wavetrak {
namespace {

constexpr char FtdiVendorId[] = "0403";
constexpr char TtyPrefix[] = "ttyUSB";
// tty -> usb-serial port -> interface -> device: the vendor id is a few levels up.
constexpr int MaxLevels = 4;

bool HasFtdiVendor(const std::filesystem::path& ttyEntry) {
    std::error_code error;
    std::filesystem::path node = std::filesystem::canonical(ttyEntry / "device", error);
    if (error) return false;
    for (int level = 0; level < MaxLevels && !node.empty(); ++level) {
        std::ifstream vendor(node / "idVendor");
        std::string id;
        // The nearest ancestor with a readable id decides, whether it matches or not; a level
        // without one sends the search to its parent.
        if (vendor >> id) return id == FtdiVendorId;
        node = node.parent_path();
    }
    return false;
}

// Compares as numbers so that ttyUSB2 sorts before ttyUSB10. The name must start with the prefix;
// sizeof counts its NUL, hence 7 - 1 = 6 characters skipped. Without digits the result stays -1
// and sorts first.
long DeviceNumber(const std::string& name) {
    long number = -1;
    const std::string_view digits = std::string_view(name).substr(sizeof TtyPrefix - 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace

std::vector<std::filesystem::path> FindFtdiSerialDevices(const std::filesystem::path& sysfsRoot,
                                                         const std::filesystem::path& devRoot) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(sysfsRoot / "class" / "tty", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(TtyPrefix) && HasFtdiVendor(entry.path())) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return DeviceNumber(a) < DeviceNumber(b);
    });
    std::vector<std::filesystem::path> devices;
    for (const std::string& name : names) devices.push_back(devRoot / name);
    return devices;
}

}  // namespace wavetrak
