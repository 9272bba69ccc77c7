#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace wavetrak::sim {

using Bytes = std::vector<std::uint8_t>;

// Replies as the instrument frames them: STX, decimal fields, ETX.

// Code, count 4, the value, checksum.
Bytes OneValueReply(int code, std::uint16_t value);
// Code, count (four times the fields), four-digit fields, checksum.
Bytes FieldsReply(int code, std::span<const std::uint16_t> fields);
// Code, count, then three decimal digits a sample (values above 999 are cut to 999).
Bytes SamplesReply(int code, int count, std::span<const std::uint16_t> samples);
// The picture over USB: STX, the raw bytes, ETX.
Bytes RawReply(std::span<const std::uint8_t> payload);

}  // namespace wavetrak::sim
