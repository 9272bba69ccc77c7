/*
 * Turns every three bytes into four characters of six bits each and pads a last group of one or
 * two bytes with '='.
 */
#include "base/Base64.h"

#include <cstdint>

namespace wavetrak {

std::string EncodeBase64(std::string_view bytes) {
    static constexpr char Alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounded up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    const auto byte = [&bytes](std::size_t at) {
        // Plain char may be signed: without the step through unsigned char, 0xFF would widen to
        // 0xFFFFFFFF and spoil the other bytes of its group.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
    };
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        out += Alphabet[group >> 18];
        out += Alphabet[(group >> 12) & 0x3F];
        out += Alphabet[(group >> 6) & 0x3F];
        out += Alphabet[group & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0) return out;
    // Absent bytes count as zero bits: the single byte 0x4D makes the group 0x4D0000, indices 19
    // and 16, so the text is TQ==.
    const std::uint32_t group = byte(i) << 16 | (rest == 2 ? byte(i + 1) << 8 : 0);
    out += Alphabet[group >> 18];
    out += Alphabet[(group >> 12) & 0x3F];
    out += rest == 2 ? Alphabet[(group >> 6) & 0x3F] : '=';
    out += '=';
    return out;
}

}  // namespace wavetrak
