#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wavetrak {

// Where each kind of file dialog was last left, for the program's run: the folder of the
// file chosen (or the folder chosen) and, for a dialog offering several formats, the one
// picked. A dialog that was never used opens as it always did.
class FileDialogMemory {
  public:
    struct Choice {
        std::string folder;
        std::optional<int> filter;
    };

    // What the dialog of this kind should open at; none before its first use.
    std::optional<Choice> Last(std::string_view kind) const;
    // A file was chosen (filter: the index of the format picked, if the dialog offers any).
    void FileChosen(std::string_view kind, std::string_view file, std::optional<int> filter = {});
    void FolderChosen(std::string_view kind, std::string_view folder);

  private:
    std::map<std::string, Choice, std::less<>> choices_;
};

}  // namespace wavetrak
