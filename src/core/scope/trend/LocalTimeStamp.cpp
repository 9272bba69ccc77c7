/*
 * Splits a count of milliseconds into whole seconds and a rest of 0 to 999, has localtime_r turn
 * the seconds into calendar fields, and prints them at fixed widths. A failed conversion gives an
 * empty string.
 */
#include "scope/trend/LocalTimeStamp.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace wavetrak {

std::string LocalTimeStamp(std::int64_t unixMs) {
    // Floor division, so a moment before the epoch keeps its milliseconds positive.
    std::int64_t seconds = unixMs / 1000;
    std::int64_t millis = unixMs % 1000;
    // Division rounds toward zero: -1 gives 0 and -1, corrected to second -1 and 999 ms.
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return {};
    std::array<char, 64> text{};
    const int length =
        std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d.%03d",
                      local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec, static_cast<int>(millis));
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) return {};
    return std::string(text.data(), static_cast<std::size_t>(length));
}

}  // namespace wavetrak
