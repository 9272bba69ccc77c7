/*
 * Reads faults from a small text file and lays them over the simulator's options.
 * FaultsFile::Changed compares the file's time and size with the last look and calls ParseFaults
 * only when they differ; WithFaults then merges the result with the base options.
 */
#include "FaultsFile.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace wavetrak::sim {

std::optional<Faults> ParseFaults(std::string_view text, std::string& error) {
    Faults faults;
    std::istringstream words{std::string(text)};
    std::string word;
    while (words >> word) {
        bool ok = true;
        if (word == "silent") {
            faults.silent = true;
        } else if (word == "garbage") {
            faults.garbage = true;
        } else if (word == "drop") {
            ok = static_cast<bool>(words >> faults.dropRate) && faults.dropRate >= 0.0 &&
                 faults.dropRate <= 1.0;
        } else if (word == "chunk") {
            ok = static_cast<bool>(words >> faults.chunkSize) && faults.chunkSize > 0;
        } else if (word == "delay") {
            ok = static_cast<bool>(words >> faults.delayMs) && faults.delayMs >= 0 &&
                 faults.delayMs <= 60'000;
        } else if (word == "unplug") {
            ok = static_cast<bool>(words >> faults.unplugMs) && faults.unplugMs > 0 &&
                 faults.unplugMs <= 600'000;
        } else {
            ok = false;
        }
        if (!ok) {
            // One bad word rejects the whole text. The message names the keyword, not its number:
            // "drop 2" reports 'drop'.
            error = "faults file: cannot use '" + word + "'";
            return std::nullopt;
        }
    }
    return faults;
}

std::optional<Faults> FaultsFile::Changed(std::string& error) {
    std::error_code failed;
    const auto written = std::filesystem::last_write_time(path_, failed);
    const std::uintmax_t size = failed ? 0 : std::filesystem::file_size(path_, failed);
    if (failed) {
        if (!seen_) return std::nullopt;
        // A vanished file is reported once as no faults; later calls find seen_ empty and report
        // no change.
        seen_.reset();
        return Faults{};
    }
    if (seen_ && *seen_ == written && seenSize_ == size) return std::nullopt;
    // Remembered before parsing, so a bad file is reported once rather than at every call. The
    // error is written only then, which lets the caller tell it from an unchanged file.
    seen_ = written;
    seenSize_ = size;
    std::ifstream in(path_);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ParseFaults(text, error);
}

SimOptions WithFaults(const SimOptions& base, const Faults& faults) {
    SimOptions options = base;
    options.silent = base.silent || faults.silent;
    options.garbage = base.garbage || faults.garbage;
    // Zero means not given, so "drop 0" keeps the base rate. unplugMs has no option here and must
    // be taken from the faults.
    if (faults.dropRate > 0.0) options.dropRate = faults.dropRate;
    if (faults.chunkSize > 0) options.chunkSize = faults.chunkSize;
    if (faults.delayMs > 0) options.delayMs = faults.delayMs;
    return options;
}

}  // namespace wavetrak::sim
