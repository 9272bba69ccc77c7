/*
 * Builds the byte frames of the replies, each between STX and ETX. FieldsReply, which also serves
 * OneValueReply, ends its decimal fields with a checksum; SamplesReply and RawReply carry none.
 */
#include "ReplyEncoder.h"

#include <algorithm>
#include <string>

#include "CommandReader.h"

namespace wavetrak::sim {
namespace {

// The width is a minimum: 7 at width 4 becomes 0007, while 12345 keeps its five digits and makes
// the frame longer.
void AppendPadded(Bytes& out, long number, std::size_t width) {
    std::string digits = std::to_string(number);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    out.insert(out.end(), digits.begin(), digits.end());
}

}  // namespace

Bytes OneValueReply(int code, std::uint16_t value) {
    const std::uint16_t fields[] = {value};
    return FieldsReply(code, fields);
}

Bytes FieldsReply(int code, std::span<const std::uint16_t> fields) {
    Bytes out;
    out.reserve(14 + 4 * fields.size());
    out.push_back(Stx);
    const long length = 4 * static_cast<long>(fields.size());
    // Adds up the numbers, not their characters: code 100 with the single value 7 has length 4 and
    // checksum 0111.
    long sum = code + length;
    AppendPadded(out, code, 4);
    AppendPadded(out, length, 4);
    for (std::uint16_t field : fields) {
        AppendPadded(out, field, 4);
        sum += field;
    }
    AppendPadded(out, sum, 4);
    out.push_back(Etx);
    return out;
}

Bytes SamplesReply(int code, int count, std::span<const std::uint16_t> samples) {
    Bytes out;
    out.reserve(samples.size() * 3 + 10);
    out.push_back(Stx);
    AppendPadded(out, code, 4);
    AppendPadded(out, count, 4);
    for (std::uint16_t sample : samples) AppendPadded(out, std::min<long>(sample, 999), 3);
    out.push_back(Etx);
    return out;
}

Bytes RawReply(std::span<const std::uint8_t> payload) {
    Bytes out;
    out.reserve(payload.size() + 2);
    out.push_back(Stx);
    out.insert(out.end(), payload.begin(), payload.end());
    out.push_back(Etx);
    return out;
}

}  // namespace wavetrak::sim
