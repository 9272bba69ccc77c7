#include "AppPaths.h"

#include <cstdlib>

namespace wavetrak {

std::filesystem::path DataFolderPath(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && *xdgDataHome != '\0')
        return std::filesystem::path(xdgDataHome) / "wavetrak";
    const std::filesystem::path base = home != nullptr && *home != '\0' ? home : ".";
    return base / ".local" / "share" / "wavetrak";
}

std::filesystem::path DataFolderPath() {
    return DataFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path InstanceLockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0')
        return std::filesystem::path(runtime) / "wavetrak.lock";
    return DataFolderPath() / "wavetrak.lock";
}

std::filesystem::path ManualPath(const std::filesystem::path& programFolder) {
    const std::filesystem::path beside = programFolder / "manual" / "index.html";
    const std::filesystem::path installed =
        programFolder.parent_path() / "share" / "doc" / "wavetrak" / "index.html";
    std::error_code ec;
    if (!std::filesystem::exists(beside, ec) && std::filesystem::exists(installed, ec))
        return installed;
    return beside;
}

}  // namespace wavetrak
