#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wavetrak {

// Decimal text of n with leading zeros up to four digits; longer numbers keep all digits.
std::string PadNumber4(std::uint32_t n);

// A complete command message: STX, code, length (four per value), the values, the
// checksum (code + length + values, not reduced), ETX.
std::string EncodeCommand(std::uint16_t code, std::span<const std::uint16_t> values);
// The same message appended to text.
void AppendCommand(std::string& text, std::uint16_t code, std::span<const std::uint16_t> values);

}  // namespace wavetrak
