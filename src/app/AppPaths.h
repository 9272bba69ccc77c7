#pragma once

#include <filesystem>

namespace wavetrak {

// The program's data folder, where the session files "OSCTEMP.DSO" and "OSCTEMP.TXT" and
// the picture "Test.BMP" live: $XDG_DATA_HOME/wavetrak, else ~/.local/share/wavetrak.
std::filesystem::path DataFolderPath(const char* xdgDataHome, const char* home);
std::filesystem::path DataFolderPath();

// The per-user lock of the running program: $XDG_RUNTIME_DIR/wavetrak.lock, else the
// data folder's "wavetrak.lock".
std::filesystem::path InstanceLockPath();

// The manual that ships beside the program ("manual/index.html" in its folder), or where
// an installation puts it (share/doc/wavetrak/ beside the program's bin folder).
std::filesystem::path ManualPath(const std::filesystem::path& programFolder);

}  // namespace wavetrak
