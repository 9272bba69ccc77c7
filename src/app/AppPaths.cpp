/*
 * Works out where the program's data, its lock and its manual lie, from the environment and the
 * program's folder. It only builds and tests paths; no folder is made here.
 */
#include "AppPaths.h"

#include <cstdlib>

#include "files/SettingsFile.h"

namespace wavetrak {

std::filesystem::path DataFolderPath(const char* xdgDataHome, const char* home) {
    if (const std::optional<std::filesystem::path> xdg = XdgFolder(xdgDataHome))
        return *xdg / "wavetrak";
    // An empty HOME counts as an unset one, and the path then starts at the current folder.
    const std::filesystem::path base = home != nullptr && *home != '\0' ? home : ".";
    return base / ".local" / "share" / "wavetrak";
}

std::filesystem::path DataFolderPath() {
    return DataFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path InstanceLockPath() {
    if (const std::optional<std::filesystem::path> runtime =
            XdgFolder(std::getenv("XDG_RUNTIME_DIR")))
        return *runtime / "wavetrak.lock";
    return DataFolderPath() / "wavetrak.lock";
}

std::filesystem::path ManualPath(const std::filesystem::path& programFolder) {
    const std::filesystem::path beside = programFolder / "manual" / "index.html";
    const std::filesystem::path installed =
        programFolder.parent_path() / "share" / "doc" / "wavetrak" / "index.html";
    // With an error code exists does not throw; a path that cannot be examined counts as absent.
    // When neither manual is there, the path beside the program is returned.
    std::error_code ec;
    if (!std::filesystem::exists(beside, ec) && std::filesystem::exists(installed, ec))
        return installed;
    return beside;
}

}  // namespace wavetrak
