#pragma once

#include <filesystem>
#include <optional>

namespace wavetrak {

// The folder an XDG base directory variable names; nothing when it is unset, empty or a
// relative path, which the XDG rules say to ignore.
std::optional<std::filesystem::path> XdgFolder(const char* value);

}  // namespace wavetrak
