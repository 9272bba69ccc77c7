/*
 * Turns the link's messages into lines on the error stream and its picture into a file, and keeps
 * flags the command can look at after the run.
 */
#include "CliShell.h"

#include <ostream>
#include <string>

#include "files/FileIo.h"

namespace wavetrak::cli {

void CliShell::ShowError(std::string_view text) {
    errors_ << text << std::endl;
}

void CliShell::ShowInformation(std::string_view text) {
    errors_ << text << std::endl;
}

// The label is cleared to its bare name when a run ends or stalls.
void CliShell::SetFrameRate(std::string_view text) {
    // A digit marks a measured rate: "FrameRate = 12" is kept, while "FrameRate = " leaves the
    // earlier text.
    if (text.find_first_of("0123456789") != std::string_view::npos) frameRate = text;
}

bool CliShell::ShowReceivedPicture() {
    pictureShown = true;
    return true;
}

bool CliShell::WritePicture(std::span<const std::uint8_t> bytes) {
    // Having no path counts as success, but pictureWritten stays false.
    if (picturePath_.empty()) return true;
    const FileStatus status = WriteWholeFile(
        picturePath_, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!status.ok()) {
        ShowError(FileErrorMessage(status));
        return false;
    }
    pictureWritten = true;
    return true;
}

}  // namespace wavetrak::cli
