/*
 * Lists serial devices by reading the dev and sysfs trees below a given root. ListSerialDevices
 * lets each group append to one vector in order of preference; SortedNames supplies the
 * candidates, and the sysfs helpers reject unused legacy ports and look up USB product names. File
 * system errors are taken as error codes and mean a missing entry or an empty text, so an absent
 * folder adds nothing. Groups are not compared with each other: a tty with a by-id link can appear
 * again under its kernel name.
 */
#include "link/SerialDeviceList.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>
#include <system_error>
#include <tuple>

namespace wavetrak {
namespace {

namespace fs = std::filesystem;

// Sysfs text is outside input: one line, printable, short.
constexpr std::size_t MaxProductLength = 64;
// A tty's USB device sits a few folders above the tty's own device folder.
constexpr int MaxLevelsToUsbDevice = 4;

std::string ReadSysfsLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    std::string clean;
    for (const char c : line) {
        if (clean.size() == MaxProductLength) break;
        // The cast matters where char is signed: bytes from 0x80 up would be negative and be
        // dropped, and with them the non-ASCII letters of a UTF-8 name.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean.push_back(c);
    }
    while (!clean.empty() && clean.back() == ' ') clean.pop_back();
    return clean;
}

fs::path TtyClassFolder(const fs::path& root, std::string_view kernelName) {
    return root / "sys/class/tty" / kernelName;
}

// The product name of the USB device a tty belongs to, found by walking up from the tty's
// device folder; empty when it is not on USB.
std::string UsbProduct(const fs::path& root, std::string_view kernelName) {
    std::error_code error;
    // The device entry is a symbolic link. Resolving it first makes parent_path climb the real
    // device tree instead of the class folder.
    fs::path folder = fs::canonical(TtyClassFolder(root, kernelName) / "device", error);
    if (error) return {};
    // Looks at the tty's device folder and up to four parents, five folders in all;
    // has_relative_path stops the climb at the file system root.
    for (int level = 0; level <= MaxLevelsToUsbDevice && folder.has_relative_path(); ++level) {
        // The USB device's own folder holds idVendor and product; the interface folders below it
        // do not.
        if (fs::is_regular_file(folder / "idVendor", error)) {
            return ReadSysfsLine(folder / "product");
        }
        folder = folder.parent_path();
    }
    return {};
}

// A legacy ttyS node exists for every possible port; only one with a driver and a known
// UART type (not 0, "unknown") is a port.
bool IsRealLegacyPort(const fs::path& root, std::string_view kernelName) {
    const fs::path folder = TtyClassFolder(root, kernelName);
    std::error_code error;
    if (!fs::exists(folder / "device/driver", error)) return false;
    const std::string type = ReadSysfsLine(folder / "type");
    return !type.empty() && type != "0";
}

// Natural order: the text before the number, then the number.
bool NaturalLess(const std::string& a, const std::string& b) {
    const auto split = [](const std::string& s) {
        std::size_t digits = s.size();
        while (digits > 0 && s[digits - 1] >= '0' && s[digits - 1] <= '9') --digits;
        const std::string_view number = std::string_view(s).substr(digits);
        const std::size_t firstNonZero = number.find_first_not_of('0');
        const std::string_view trimmed = firstNonZero == std::string_view::npos
                                             ? std::string_view{}
                                             : number.substr(firstNonZero);
        // Comparing the digit count before the digits gives numeric order without a conversion
        // that could overflow: ttyUSB2 splits into ttyUSB, 1, 2 and comes before ttyUSB10 with
        // ttyUSB, 2, 10. Leading zeros are gone by then, as they would falsify the count. The
        // views point into the compared strings, which outlive them.
        return std::tuple(std::string_view(s).substr(0, digits), trimmed.size(), trimmed);
    };
    return split(a) < split(b);
}

std::vector<std::string> SortedNames(const fs::path& folder, std::string_view prefix) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives no names, and an error on the way ends the loop but
    // keeps the names read so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), NaturalLess);
    return names;
}

void AddStableNames(const fs::path& root, std::vector<SerialDevice>& devices) {
    const fs::path folder = root / "dev/serial/by-id";
    for (const std::string& name : SortedNames(folder, "")) {
        std::error_code error;
        // The link is read, not followed, and only the last part of its target is used:
        // ../../ttyUSB0 gives ttyUSB0. That name is then looked for in dev under root, so a link
        // left without its tty is passed over.
        const fs::path target = fs::read_symlink(folder / name, error);
        if (error || !target.has_filename()) continue;
        const std::string kernelName = target.filename().string();
        if (!fs::exists(root / "dev" / kernelName, error)) continue;
        // The stored path leaves out root, which only decides where devices are looked for.
        devices.push_back({"/dev/serial/by-id/" + name, kernelName, UsbProduct(root, kernelName)});
    }
}

void AddKernelNames(const fs::path& root, std::string_view prefix, bool legacy,
                    std::vector<SerialDevice>& devices) {
    for (const std::string& name : SortedNames(root / "dev", prefix)) {
        const std::string_view number = std::string_view(name).substr(prefix.size());
        // Only digits may follow the prefix. ttySAC0 also begins with ttyS, but leaves AC0 and is
        // passed over.
        if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
            continue;
        }
        if (legacy && !IsRealLegacyPort(root, name)) continue;
        devices.push_back({"/dev/" + name, name, legacy ? std::string{} : UsbProduct(root, name)});
    }
}

}  // namespace

std::vector<SerialDevice> ListSerialDevices(const fs::path& root) {
    std::vector<SerialDevice> devices;
    AddStableNames(root, devices);
    AddKernelNames(root, "ttyUSB", false, devices);
    AddKernelNames(root, "ttyACM", false, devices);
    AddKernelNames(root, "ttyS", true, devices);
    return devices;
}

std::string SerialDeviceLabel(const SerialDevice& device) {
    return device.product.empty() ? device.path : device.path + " \u2014 " + device.product;
}

}  // namespace wavetrak
