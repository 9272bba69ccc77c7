#include "files/HistoryExport.h"

#include <array>
#include <cstdio>
#include <system_error>

#include "files/DataFile.h"
#include "scope/LocalTimeStamp.h"
#include "scope/ScopeViewModel.h"
#include "scope/TrendLine.h"

namespace wavetrak {

std::string HistoryFrameFileName(std::size_t age) {
    std::array<char, 32> name{};
    std::snprintf(name.data(), name.size(), "frame%04zu.DSO", age + 1);
    return name.data();
}

FileStatus ExportHistory(const std::filesystem::path& folder, const FrameHistory& history) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return SystemFileError(error.value(), folder);
    // The measurements come from a window's own model, so they are the ones it shows.
    ScopeViewModel model(CalendarDate{2000, 1, 1});
    std::string index = "File," + TrendLogHeader() + "\n";
    for (std::size_t age = 0; age < history.Size(); ++age) {
        const HistoryEntry& entry = *history.At(age);
        const std::string name = HistoryFrameFileName(age);
        if (FileStatus written = WriteDataFile(folder / name, entry.frame); !written.ok()) {
            return written;
        }
        model.LoadFrame(entry.frame);
        index += name + "," + TrendLogLine(LocalTimeStamp(entry.stampMs), model.Parameters());
        index += '\n';
    }
    return WriteWholeFile(folder / HistoryIndexFileName, index);
}

}  // namespace wavetrak
