#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scope/trend/TrendSeries.h"

namespace wavetrak {

// A trend log read back for its plot: the lines as a TrendSeries (bounded as a run's is),
// or why the file is not a log, naming it.
struct TrendLogRead {
    std::optional<TrendSeries> series;
    std::string error;
};

// The log's header line, then one line a frame of its time and the 18 values, an empty
// value for one not measured. A file that is empty, has another first line, holds no
// line after the header or a line of the wrong fields is refused; so is a line longer
// than any the log writes, which is never read whole.
TrendLogRead ReadTrendLog(const std::filesystem::path& path);

// "2024-03-05 14:07:09.250" as milliseconds on a count that runs with the clock (the
// local time read as if it were UTC); none for any other text.
std::optional<std::int64_t> TrendLogStampMs(std::string_view localTime);

}  // namespace wavetrak
