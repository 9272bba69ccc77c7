#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/FileIo.h"
#include "scope/ScopeFrame.h"

namespace wavetrak {

inline constexpr char DataNotVerifiedText[] = "Data isn't verified..";

struct FrameFileResult {
    std::optional<TScopeFrame> frame;
    std::string error;  // a file error text, or DataNotVerifiedText for a wrong size
};

// A data file is one frame, exactly ScopeFrameSize bytes; any other size is refused.
FrameFileResult ReadDataFile(const std::filesystem::path& path);
FileStatus WriteDataFile(const std::filesystem::path& path, const TScopeFrame& frame);

}  // namespace wavetrak
