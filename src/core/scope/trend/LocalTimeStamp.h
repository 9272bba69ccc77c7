#pragma once

#include <cstdint>
#include <string>

namespace wavetrak {

// A moment (milliseconds since the epoch) in the local time of this process's time zone
// (TZ), as "2024-03-05 14:07:09.250": sorts as text, and spreadsheets read it.
std::string LocalTimeStamp(std::int64_t unixMs);

}  // namespace wavetrak
