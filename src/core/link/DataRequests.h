#pragma once

#include <cstdint>

namespace wavetrak {

// The data request: code 200 with one value; the instrument answers with code 200 + value.
inline constexpr std::uint16_t DataRequestCode = 200;

namespace DataRequest {
inline constexpr std::uint16_t AllSettings = 9;
inline constexpr std::uint16_t RecallReport = 7;
inline constexpr std::uint16_t Traces = 3;
inline constexpr std::uint16_t RecalledWave = 5;
inline constexpr std::uint16_t Limits = 6;
}  // namespace DataRequest

}  // namespace wavetrak
