/*
 * Turns an absolute path string into a folder and rejects all else.
 */
#include "files/XdgFolder.h"

namespace wavetrak {

std::optional<std::filesystem::path> XdgFolder(const char* value) {
    if (value == nullptr || *value != '/') return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace wavetrak
