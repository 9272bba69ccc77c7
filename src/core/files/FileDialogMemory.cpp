/*
 * Remembers a folder and format for each kind of dialog, in memory only; a choice creates or
 * updates the entry that Last copies out.
 */
#include "files/FileDialogMemory.h"

#include <filesystem>

namespace wavetrak {

std::optional<FileDialogMemory::Choice> FileDialogMemory::Last(std::string_view kind) const {
    const auto found = choices_.find(kind);
    if (found == choices_.end()) return std::nullopt;
    return found->second;
}

void FileDialogMemory::FileChosen(std::string_view kind, std::string_view file,
                                  std::optional<int> filter) {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    // A bare name such as "a.dso" has no parent folder, so the earlier folder and format both
    // stay.
    if (folder.empty()) return;
    Choice& choice = choices_[std::string(kind)];
    choice.folder = folder;
    // A dialog of one format keeps the format picked before, if ever.
    if (filter && *filter >= 0) choice.filter = filter;
}

void FileDialogMemory::FolderChosen(std::string_view kind, std::string_view folder) {
    if (folder.empty()) return;
    // A format remembered for this kind is kept.
    choices_[std::string(kind)].folder = folder;
}

}  // namespace wavetrak
