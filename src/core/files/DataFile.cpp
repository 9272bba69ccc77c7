/*
 * Reads and writes a data file as the raw bytes of one frame, and words the error when a file does
 * not fit.
 */
#include "files/DataFile.h"

namespace wavetrak {

FrameFileResult ReadDataFile(const std::filesystem::path& path) {
    FileContents contents = ReadWholeFile(path, ScopeFrameSize, DataNotVerifiedText);
    if (!contents.bytes) return {std::nullopt, contents.error};
    // ReadWholeFile has already refused larger files with the same text, so this catches the
    // shorter ones before FrameFromBytes reads the buffer.
    if (contents.bytes->size() != ScopeFrameSize) return {std::nullopt, DataNotVerifiedText};
    return {FrameFromBytes(reinterpret_cast<const std::uint8_t*>(contents.bytes->data())), {}};
}

std::string DataFileErrorMessage(const std::string& error, const std::filesystem::path& file) {
    if (error != DataNotVerifiedText) return FileErrorMessage(error, file);
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(file, failed);
    std::string message = FileErrorMessage(error, file);
    // When the size cannot be read, the message stays without the size sentence.
    if (!failed) {
        message.append(" holds ")
            .append(std::to_string(size))
            .append(" bytes; a data file holds ")
            .append(std::to_string(ScopeFrameSize))
            .append(".");
    }
    return message;
}

FileStatus WriteDataFile(const std::filesystem::path& path, const TScopeFrame& frame) {
    auto bytes = FrameBytes(frame);
    return WriteWholeFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace wavetrak
