#pragma once

#include <filesystem>
#include <string_view>

// Gives the owner of folder write permission when the running user owns it; nothing else is
// changed, and a folder of another owner is left alone.
void allowOwnerWrites(const std::filesystem::path& folder);

// The path a file called name takes in folder: an existing entry whose name differs only in
// letter case is the file to replace (as the Windows layer sees it), otherwise folder / name.
std::filesystem::path destinationIn(const std::filesystem::path& folder, std::string_view name);

// Copies source over destination. The bytes go to a temporary file in the destination's folder
// that is then renamed over the destination, so a failed copy leaves the old file as it was.
// Fails without writing anything when the source is not a readable file, when the destination
// exists and is not a file or has no write permission bits, or when the destination's folder
// is missing or has no write permission bits (checked from the modes, so that a user who could
// write anyway, such as root, sees the same result). Returns whether the copy was made.
bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& destination);
