#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace wavetrak {

// The file a trend log is written to, as the recorder sees it; the shell gives it the
// program's log file. A failing call returns the cause as the user reads it, naming the
// file; an empty text is success.
class TrendLogOutput {
  public:
    virtual ~TrendLogOutput() = default;

    // A new log beginning with the header line; an open one is closed first. On failure
    // the log stays closed and Path() and Lines() keep what they had.
    virtual std::string Start(const std::filesystem::path& path, std::string_view header) = 0;
    // One line; a line that cannot be written whole closes the log.
    virtual std::string Append(std::string_view line) = 0;
    // Starts the write-out to the disk without waiting for it.
    virtual void Flush() = 0;
    virtual void Stop() = 0;

    virtual bool IsOpen() const = 0;
    virtual const std::filesystem::path& Path() const = 0;
    // Lines appended since Start, the header not counted.
    virtual std::uint64_t Lines() const = 0;
};

}  // namespace wavetrak
