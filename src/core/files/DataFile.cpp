#include "files/DataFile.h"

namespace wavetrak {

FrameFileResult ReadDataFile(const std::filesystem::path& path) {
    FileContents contents = ReadWholeFile(path, ScopeFrameSize, DataNotVerifiedText);
    if (!contents.bytes) return {std::nullopt, contents.error};
    if (contents.bytes->size() != ScopeFrameSize) return {std::nullopt, DataNotVerifiedText};
    return {FrameFromBytes(reinterpret_cast<const std::uint8_t*>(contents.bytes->data())), {}};
}

FileStatus WriteDataFile(const std::filesystem::path& path, const TScopeFrame& frame) {
    auto bytes = FrameBytes(frame);
    return WriteWholeFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace wavetrak
