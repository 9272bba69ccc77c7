#include "files/HistoryExport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "files/DataFile.h"
#include "scope/trend/TrendLine.h"
#include "scope/view/ScopeViewModel.h"

namespace wavetrak {
namespace {

constexpr char NotAFolderText[] = "is a file, not a folder";
constexpr char NotEmptyText[] = "already holds files";

// The target as the user named it, without a trailing separator and through any link,
// so the final rename replaces the folder itself.
std::filesystem::path TargetFolder(const std::filesystem::path& folder) {
    std::filesystem::path target = folder.has_filename() ? folder : folder.parent_path();
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
    return error ? target : resolved;
}

// Only a folder that is not there or holds nothing can take an export whole.
FileStatus CheckTarget(const std::filesystem::path& target, struct stat& existing, bool& exists) {
    exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists) return errno == ENOENT ? FileStatus{} : SystemFileError(errno, target);
    if (!S_ISDIR(existing.st_mode)) return {NotAFolderText, target};
    std::error_code error;
    if (!std::filesystem::is_empty(target, error)) {
        return error ? SystemFileError(error.value(), target) : FileStatus{NotEmptyText, target};
    }
    return {};
}

// A new folder beside the target, its name not taken; -1 with errno set when none can
// be made. Made with the mode a new folder gets from the umask.
int CreateFolderBeside(const std::filesystem::path& target, std::filesystem::path& made) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".wavetrak-export-%08x", static_cast<unsigned>(random()));
        made = target.parent_path() / name;
        if (::mkdir(made.c_str(), 0777) == 0) return 0;
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

// The frames and the index, each named by where it is going to be.
FileStatus WriteExport(const std::filesystem::path& staging, const std::filesystem::path& target,
                       const FrameHistory& history) {
    // The measurements come from a window's own model, so they are the ones it shows.
    ScopeViewModel model(CalendarDate{2000, 1, 1});
    std::string index = "File," + TrendLogHeader() + "\n";
    for (std::size_t age = 0; age < history.Size(); ++age) {
        const HistoryEntry& entry = *history.At(age);
        const std::string name = HistoryFrameFileName(age);
        if (FileStatus written = WriteDataFile(staging / name, entry.frame); !written.ok()) {
            written.file = target / name;
            return written;
        }
        model.LoadFrame(entry.frame);
        index +=
            name + "," +
            TrendLogLine(LocalTimeStamp(entry.stampMs), model.Parameters(), model.MoreParameters());
        index += '\n';
    }
    FileStatus written = WriteWholeFile(staging / HistoryIndexFileName, index);
    if (!written.ok()) written.file = target / HistoryIndexFileName;
    return written;
}

// The renamed folder reaches the disk with its parent; one that cannot be synced still
// holds the export, so this reports nothing.
void SyncParent(const std::filesystem::path& target) {
    const int fd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

FileStatus MoveIntoPlace(const std::filesystem::path& staging, const std::filesystem::path& target,
                         const struct stat* existing) {
    // An empty folder the user chose keeps its permissions.
    if (existing != nullptr && ::chmod(staging.c_str(), existing->st_mode & 07777) != 0) {
        return SystemFileError(errno, target);
    }
    // Over an empty folder only: one that has filled meanwhile is left as it is.
    if (std::rename(staging.c_str(), target.c_str()) != 0) {
        return errno == ENOTEMPTY || errno == EEXIST ? FileStatus{NotEmptyText, target}
                                                     : SystemFileError(errno, target);
    }
    SyncParent(target);
    return {};
}

}  // namespace

std::string HistoryFrameFileName(std::size_t age) {
    // Four digits is a minimum width: age 0 gives frame0001.DSO, age 9999 gives frame10000.DSO.
    std::array<char, 32> name{};
    std::snprintf(name.data(), name.size(), "frame%04zu.DSO", age + 1);
    return name.data();
}

HistoryExportOutcome ExportHistory(const std::filesystem::path& folder,
                                   const FrameHistory& history) {
    const std::filesystem::path target = TargetFolder(folder);
    struct stat existing {};
    bool exists = false;
    if (FileStatus checked = CheckTarget(target, existing, exists); !checked.ok()) {
        return {checked, HistoryExportStep::Checking, {}};
    }
    std::filesystem::path staging;
    if (CreateFolderBeside(target, staging) != 0) {
        return {SystemFileError(errno, target), HistoryExportStep::Preparing, {}};
    }
    HistoryExportStep step = HistoryExportStep::Writing;
    FileStatus status = WriteExport(staging, target, history);
    if (status.ok()) {
        step = HistoryExportStep::Moving;
        status = MoveIntoPlace(staging, target, exists ? &existing : nullptr);
    }
    if (status.ok()) return {};
    std::error_code error;
    std::filesystem::remove_all(staging, error);
    return {status, step, error ? staging : std::filesystem::path{}};
}

std::string HistoryExportDoneText(std::size_t frames, const std::string& folder) {
    return std::to_string(frames) + " frames exported to\n" + folder + "\nwith their index in " +
           HistoryIndexFileName + ".";
}

std::string HistoryExportFailureText(const HistoryExportOutcome& outcome,
                                     const std::filesystem::path& folder) {
    const FileStatus& status = outcome.status;
    std::string text = "The history could not be exported.\n";
    const std::filesystem::path parent = status.file.parent_path();
    std::error_code ignored;
    if (status.error == NotEmptyText) {
        text += status.file.string() + " " + NotEmptyText +
                ": an export goes only into a new or an empty folder, so it never mixes "
                "with an earlier one.";
    } else if (status.error == NotAFolderText) {
        text += status.file.string() + " " + NotAFolderText + ".";
    } else if (outcome.step == HistoryExportStep::Writing) {
        text += status.error + "\n" + status.file.string() + " could not be written.";
    } else if (outcome.step == HistoryExportStep::Preparing &&
               std::filesystem::exists(parent, ignored)) {
        text += status.error + "\nNo folder can be made in " + parent.string() + ".";
    } else if (outcome.step == HistoryExportStep::Moving) {
        text += status.error + "\nThe finished export could not be moved to " +
                status.file.string() + ".";
    } else {
        text += FileErrorMessage(status);
    }
    if (outcome.leftOver.empty()) {
        text += "\nNothing of it was kept: " + folder.string() + " is as it was before.";
    } else {
        text += "\nThe unfinished export is left in " + outcome.leftOver.string() + ".";
    }
    return text;
}

}  // namespace wavetrak
