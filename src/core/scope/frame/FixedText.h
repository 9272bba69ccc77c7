#pragma once

#include <string>
#include <string_view>

namespace wavetrak {

// A number in fixed-point notation with the given decimals, padded on the left to at
// least minWidth characters, followed directly by its unit ("12.50mV", "-40.00us").
std::string FixedText(double value, int decimals, std::string_view unit, int minWidth = 0);

}  // namespace wavetrak
