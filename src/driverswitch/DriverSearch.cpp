/*
 * Walks the system folder tree until a file with the driver library's name turns up. Each open
 * folder is an iterator on a stack: the top one supplies the next entry, a subfolder is pushed,
 * and a finished folder is popped.
 */
#include "DriverSearch.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

namespace {

// Looks at the entry itself rather than a link's target. A link is therefore compared by name like
// a file, not entered.
bool isRealFolder(const fs::directory_entry& entry) {
    std::error_code ec;
    return entry.symlink_status(ec).type() == fs::file_type::directory;
}

}  // namespace

bool driverInstalled(const fs::path& systemFolder) {
    // The open folders form an explicit stack, so a deep tree cannot exhaust the call stack.
    std::vector<fs::directory_iterator> openFolders;
    std::error_code ec;
    fs::directory_iterator top(systemFolder, ec);
    if (ec) return false;
    openFolders.push_back(std::move(top));

    while (!openFolders.empty()) {
        fs::directory_iterator& current = openFolders.back();
        if (current == fs::directory_iterator()) {
            openFolders.pop_back();
            continue;
        }
        // The entry is copied and the iterator advanced before any push, because growing the
        // vector can invalidate the reference current.
        const fs::directory_entry entry = *current;
        current.increment(ec);
        if (ec) current = fs::directory_iterator();  // the rest of an unreadable folder is skipped

        if (isRealFolder(entry)) {
            fs::directory_iterator inner(entry.path(), ec);
            if (!ec) openFolders.push_back(std::move(inner));
            continue;
        }
        if (sameNameIgnoringCase(entry.path().filename().string(), kDriverLibraryName)) {
            return true;
        }
    }
    return false;
}
