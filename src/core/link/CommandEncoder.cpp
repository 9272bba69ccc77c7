#include "link/CommandEncoder.h"

#include <charconv>

#include "link/ReplyAssembler.h"

namespace wavetrak {

namespace command_encoder_detail {

// Every poll tick encodes a request, so the digits go straight into the message.
void AppendPadded4(std::string& text, std::uint32_t n) {
    if (n < 10000) {
        const char digits[4] = {
            static_cast<char>('0' + n / 1000), static_cast<char>('0' + n / 100 % 10),
            static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
        text.append(digits, sizeof digits);
        return;
    }
    char digits[10];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    text.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace command_encoder_detail

using command_encoder_detail::AppendPadded4;

std::string PadNumber4(std::uint32_t n) {
    std::string text;
    AppendPadded4(text, n);
    return text;
}

std::string EncodeCommand(std::uint16_t code, std::span<const std::uint16_t> values) {
    std::string text;
    AppendCommand(text, code, values);
    return text;
}

void AppendCommand(std::string& text, std::uint16_t code, std::span<const std::uint16_t> values) {
    const std::uint32_t length = 4 * static_cast<std::uint32_t>(values.size());
    // STX, ETX and four digits for the code, the length, each value and the checksum;
    // only numbers past 9999 make it longer.
    text.reserve(text.size() + 2 + 4 * (3 + values.size()));
    text += static_cast<char>(STX);
    AppendPadded4(text, code);
    AppendPadded4(text, length);
    std::uint32_t sum = 0;
    for (std::uint16_t value : values) {
        AppendPadded4(text, value);
        sum += value;
    }
    AppendPadded4(text, code + length + sum);
    text += static_cast<char>(ETX);
}

}  // namespace wavetrak
