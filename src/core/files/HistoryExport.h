#pragma once

#include <filesystem>
#include <string>

#include "files/FileIo.h"
#include "scope/FrameHistory.h"

namespace wavetrak {

inline constexpr char HistoryIndexFileName[] = "index.csv";

// The data file name of the frame of the given age, counted from 1: "frame0001.DSO".
std::string HistoryFrameFileName(std::size_t age);

// Writes every kept frame, oldest first, into folder (made when missing) as a data file
// of its own, then the index: a header line and, per frame, its file name, its local
// time and the 18 measurements a window shows for it, as the trend log writes them.
// Stops at the first file that cannot be written and names it.
FileStatus ExportHistory(const std::filesystem::path& folder, const FrameHistory& history);

}  // namespace wavetrak
