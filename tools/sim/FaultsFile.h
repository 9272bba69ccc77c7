#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "SimOptions.h"

namespace wavetrak::sim {

// Faults switched while the simulator runs: a file of words like the options' ("silent",
// "garbage", "drop 0.1", "chunk 1", "delay 50", "unplug 2000"), read again whenever it
// changes. An empty or missing file means no fault beyond the command line's.
struct Faults {
    bool silent = false;
    bool garbage = false;
    double dropRate = 0.0;
    std::size_t chunkSize = 0;
    long delayMs = 0;
    long unplugMs = 0;  // USB: pull the cable now, back after this long (0: no)
};

// The faults the text names, or none (with the reason) when a word is not understood.
std::optional<Faults> ParseFaults(std::string_view text, std::string& error);

// Watches one file: Changed() tells whether it was written since the last look.
class FaultsFile {
  public:
    explicit FaultsFile(std::filesystem::path path) : path_(std::move(path)) {}
    bool Active() const { return !path_.empty(); }
    // The file's faults when it changed since the last call (an emptied or removed file
    // gives no faults); none when it did not change.
    std::optional<Faults> Changed(std::string& error);

  private:
    std::filesystem::path path_;
    std::optional<std::filesystem::file_time_type> seen_;
    std::uintmax_t seenSize_ = 0;
};

// The options with the faults applied over them.
SimOptions WithFaults(const SimOptions& base, const Faults& faults);

}  // namespace wavetrak::sim
