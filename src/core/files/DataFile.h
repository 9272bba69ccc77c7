#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/ScopeFrame.h"
#include "files/FileIo.h"

namespace wavetrak {

inline constexpr char DataNotVerifiedText[] = "Data isn't verified..";

struct FrameFileResult {
    std::optional<TScopeFrame> frame;
    std::string error;  // a file error text, or DataNotVerifiedText for a wrong size
};

// A data file is one frame, exactly ScopeFrameSize bytes; any other size is refused.
FrameFileResult ReadDataFile(const std::filesystem::path& path);
FileStatus WriteDataFile(const std::filesystem::path& path, const TScopeFrame& frame);

// The error box's text for a data file: the error, the file, and for a file of the wrong
// size its size beside the size of a frame.
std::string DataFileErrorMessage(const std::string& error, const std::filesystem::path& file);

}  // namespace wavetrak
