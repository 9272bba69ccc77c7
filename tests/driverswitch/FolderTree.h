#pragma once

#include <sys/types.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// One entry of a folder fixture, by its path relative to the fixture's root.
struct TreeEntry {
    enum class Kind { File, Folder, Link };
    Kind kind;
    std::string path;
    std::string content;  // a file's bytes, or a link's target
    mode_t mode;
};

TreeEntry fileEntry(std::string path, std::string content, mode_t mode = 0644);
TreeEntry folderEntry(std::string path, mode_t mode = 0755);
TreeEntry linkEntry(std::string path, std::string target);

std::vector<TreeEntry> joinEntries(std::initializer_list<std::vector<TreeEntry>> parts);

// Creates the entries under root (parent folders as needed); folder modes are set last, so a
// folder without permissions can still be filled.
void makeTree(const std::filesystem::path& root, const std::vector<TreeEntry>& entries);

// Every entry under root without following links: path -> kind, mode and bytes. A folder that
// cannot be read is recorded without its contents.
using TreeSnapshot = std::map<std::string, std::string>;
TreeSnapshot snapshotTree(const std::filesystem::path& root);

// The snapshot a tree has after the entries were written over it.
TreeSnapshot withEntries(TreeSnapshot snapshot, const std::vector<TreeEntry>& entries);

// A fresh folder under the system's temporary folder, removed with everything in it (folders
// without permissions included) when the fixture ends.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};
