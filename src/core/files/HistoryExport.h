#pragma once

#include <filesystem>
#include <string>

#include "files/FileIo.h"
#include "scope/history/FrameHistory.h"

namespace wavetrak {

inline constexpr char HistoryIndexFileName[] = "index.csv";

// The data file name of the frame of the given age, counted from 1: "frame0001.DSO".
std::string HistoryFrameFileName(std::size_t age);

// The step of an export that failed, which decides what its message says.
enum class HistoryExportStep {
    Checking,   // the target folder (status names it)
    Preparing,  // the folder beside it, where the export is written first
    Writing,    // a file of the export (status names it by its final name)
    Moving,     // the renaming of the finished export to the target
};

struct HistoryExportOutcome {
    FileStatus status;  // ok: every frame and the index are in the folder
    HistoryExportStep step = HistoryExportStep::Checking;
    // An unfinished export that could not be removed again; empty when none is left.
    std::filesystem::path leftOver;
};

// An export is whole or absent. It goes only into a folder that does not exist yet or
// is empty, so it never mixes with an earlier one: every kept frame, oldest first, as a
// data file of its own, then the index (a header line and, per frame, its file name, its
// local time and the 18 measurements a window shows for it, as the trend log writes
// them). All is written into a fresh folder beside the target (whose parent must exist)
// and renamed to it at the end; a failure removes it again.
HistoryExportOutcome ExportHistory(const std::filesystem::path& folder,
                                   const FrameHistory& history);

// What the user is told of a finished export: how many frames went where, and the index.
std::string HistoryExportDoneText(std::size_t frames, const std::string& folder);

// What the user is told of a failed export: why, which file or folder, and what is left.
std::string HistoryExportFailureText(const HistoryExportOutcome& outcome,
                                     const std::filesystem::path& folder);

}  // namespace wavetrak
