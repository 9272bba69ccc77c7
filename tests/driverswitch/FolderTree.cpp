/*
 * Builds file trees from lists of entries and turns trees back into comparable text. Entries and
 * real files pass through the same describe function, so an expected snapshot can be made by
 * laying entries over an earlier one and comparing the maps. Paths relative to the root are the
 * keys on both sides. The scratch folder owns the space on disk and clears it when it goes out of
 * scope, whatever modes a test left behind.
 */
#include "FolderTree.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

TreeEntry fileEntry(std::string path, std::string content, mode_t mode) {
    return {TreeEntry::Kind::File, std::move(path), std::move(content), mode};
}

TreeEntry folderEntry(std::string path, mode_t mode) {
    return {TreeEntry::Kind::Folder, std::move(path), "", mode};
}

// The mode is a filler: neither makeTree nor describe uses it for links.
TreeEntry linkEntry(std::string path, std::string target) {
    return {TreeEntry::Kind::Link, std::move(path), std::move(target), 0777};
}

std::vector<TreeEntry> joinEntries(std::initializer_list<std::vector<TreeEntry>> parts) {
    std::vector<TreeEntry> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

void makeTree(const fs::path& root, const std::vector<TreeEntry>& entries) {
    // Entries are applied in list order, so a file named twice ends with the later content and
    // mode. A case can thus append an override to a shared list.
    for (const TreeEntry& entry : entries) {
        const fs::path path = root / entry.path;
        fs::create_directories(path.parent_path());
        switch (entry.kind) {
            case TreeEntry::Kind::File: {
                // The stream is a temporary that closes at the end of this statement, so the bytes
                // are written before the mode can take away write permission. The explicit chmod
                // also makes the mode independent of the umask.
                std::ofstream(path, std::ios::binary) << entry.content;
                ::chmod(path.c_str(), entry.mode);
                break;
            }
            case TreeEntry::Kind::Folder:
                fs::create_directories(path);
                break;
            case TreeEntry::Kind::Link:
                // The target is stored as written and need not exist, and a relative one is
                // resolved from the link's own folder.
                fs::create_symlink(entry.content, path);
                break;
        }
    }
    // Deepest first, so closing a folder does not keep its parent from being changed.
    std::vector<const TreeEntry*> folders;
    for (const TreeEntry& entry : entries) {
        if (entry.kind == TreeEntry::Kind::Folder) folders.push_back(&entry);
    }
    // Path length stands in for depth: a folder's path is longer than that of any folder above it,
    // so "sys/a" is handled before "sys".
    std::ranges::sort(folders, std::greater{}, [](const TreeEntry* e) { return e->path.size(); });
    for (const TreeEntry* folder : folders) ::chmod((root / folder->path).c_str(), folder->mode);
}

namespace {

// Masks off the file type that lstat reports, so a mode of 0100644 and an entry's 0644 both give
// "644".
std::string modeText(mode_t mode) {
    std::ostringstream text;
    text << std::oct << (mode & 07777);
    return text.str();
}

std::string describe(const TreeEntry& entry) {
    switch (entry.kind) {
        case TreeEntry::Kind::File:
            return "file " + modeText(entry.mode) + " " + entry.content;
        case TreeEntry::Kind::Folder:
            return "folder " + modeText(entry.mode);
        case TreeEntry::Kind::Link:
            break;
    }
    // A link's mode is left out of the text; its target alone is compared.
    return "link " + entry.content;
}

void snapshotInto(const fs::path& root, const fs::path& folder, TreeSnapshot& snapshot) {
    std::error_code ec;
    // With the error code an unreadable folder ends the loop instead of throwing. Its own entry
    // was already stored by the caller before the descent.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        const std::string key = path.lexically_relative(root).generic_string();
        // Examined without following links, so a link to a folder is recorded as a link and never
        // descended into, which also keeps loops finite.
        struct stat info {};
        ::lstat(path.c_str(), &info);
        if (S_ISLNK(info.st_mode)) {
            snapshot[key] = describe(linkEntry(key, fs::read_symlink(path).string()));
        } else if (S_ISDIR(info.st_mode)) {
            snapshot[key] = describe(folderEntry(key, info.st_mode));
            snapshotInto(root, path, snapshot);
        } else {
            std::ifstream in(path, std::ios::binary);
            std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // A failed open leaves the stream in a failed state, while reading through buffer
            // iterators to the end does not, so a readable empty file isn't mistaken for this.
            if (!in) bytes = "<unreadable>";
            snapshot[key] = describe(fileEntry(key, bytes, info.st_mode));
        }
    }
}

}  // namespace

TreeSnapshot snapshotTree(const fs::path& root) {
    TreeSnapshot snapshot;
    snapshotInto(root, root, snapshot);
    return snapshot;
}

// Adds or overwrites entries but can't remove any, and it doesn't add parent folders: a test that
// expects a new folder must list it.
TreeSnapshot withEntries(TreeSnapshot snapshot, const std::vector<TreeEntry>& entries) {
    for (const TreeEntry& entry : entries) snapshot[entry.path] = describe(entry);
    return snapshot;
}

ScratchFolder::ScratchFolder() {
    std::random_device seed;
    path_ = fs::temp_directory_path() /
            ("wavetrak-usb-test-" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    ::chmod(path_.c_str(), 0755);
    // A folder is opened up before the iterator moves on into it, so nested closed folders become
    // reachable one level at a time. Links are skipped because chmod would act on their targets,
    // and the error codes keep the destructor from throwing.
    for (fs::recursive_directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0755);
    }
    fs::remove_all(path_, ec);
}
