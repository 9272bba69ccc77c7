#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "files/FileIo.h"

namespace wavetrak {

// A log file that grows by one line at a time while a run goes on. Each line reaches the
// system as it is appended, so the program ending loses none; Flush starts the system's
// write-out to the disk without waiting for it, so calling it each second bounds what a
// power cut can take. Not copyable; closed by Stop or the destructor.
class TrendLogFile {
  public:
    TrendLogFile() = default;
    TrendLogFile(const TrendLogFile&) = delete;
    TrendLogFile& operator=(const TrendLogFile&) = delete;
    ~TrendLogFile() { Stop(); }

    // A new log at path beginning with the header line, by the policy of every saved
    // file: a regular file there is replaced only once the new one is complete, a pipe or
    // device is written in place. On failure the log stays closed.
    FileStatus Start(const std::filesystem::path& path, std::string_view header);
    bool IsOpen() const { return fd_ >= 0; }
    const std::filesystem::path& Path() const { return path_; }
    // Lines appended since Start, the header not counted.
    std::uint64_t Lines() const { return lines_; }

    // Appends the line and a line end. When it cannot be written whole (a full disk), the
    // file is cut back to the lines before it, the log closes and the error is returned.
    FileStatus Append(std::string_view line);
    void Flush();
    void Stop();

  private:
    int fd_ = -1;
    std::filesystem::path path_;
    std::uint64_t lines_ = 0;
    // The end of the last whole line.
    std::uint64_t goodSize_ = 0;
};

}  // namespace wavetrak
