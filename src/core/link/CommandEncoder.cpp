#include "link/CommandEncoder.h"

#include "link/ReplyAssembler.h"

namespace wavetrak {

std::string PadNumber4(std::uint32_t n) {
    std::string text = std::to_string(n);
    if (text.size() < 4) text.insert(0, 4 - text.size(), '0');
    return text;
}

std::string EncodeCommand(std::uint16_t code, std::span<const std::uint16_t> values) {
    const std::uint32_t length = 4 * static_cast<std::uint32_t>(values.size());
    std::string text(1, static_cast<char>(STX));
    text += PadNumber4(code);
    text += PadNumber4(length);
    std::uint32_t sum = 0;
    for (std::uint16_t value : values) {
        text += PadNumber4(value);
        sum += value;
    }
    text += PadNumber4(code + length + sum);
    text += static_cast<char>(ETX);
    return text;
}

}  // namespace wavetrak
