/*
 * Turns the fixed-width decimal text of a reply into integers. The typed accessors of ReplyBody go
 * through Field, which checks the bounds and hands the slice to ParseDecimal. Both answer 0
 * instead of failing, so decoders need no error path.
 */
#include "link/ReplyBody.h"

#include <algorithm>

namespace wavetrak {

namespace {

constexpr std::size_t AcknowledgementLength = 12;

}  // namespace

std::int32_t ParseDecimal(std::span<const std::uint8_t> text) {
    std::size_t pos = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        pos = 1;
    }
    if (pos == text.size()) return 0;
    // Fields are at most a few characters wide; the cap only guards the arithmetic.
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const std::uint8_t c = text[pos];
        if (c < '0' || c > '9') return 0;
        value = std::min<std::int64_t>(value * 10 + (c - '0'), INT32_MAX);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

bool ReplyBody::IsAcknowledgement() const {
    if (bytes_.size() < AcknowledgementLength) return true;
    const auto head = bytes_.first(AcknowledgementLength);
    return std::find(head.begin(), head.end(), std::uint8_t{0}) != head.end();
}

std::int32_t ReplyBody::Field(std::size_t offset, std::size_t width) const {
    // Comparing the remaining length, not offset + width, keeps a huge offset from wrapping round.
    // A field cut off by the end is 0 as a whole, not a partial number.
    if (offset > bytes_.size() || bytes_.size() - offset < width) return 0;
    return ParseDecimal(bytes_.subspan(offset, width));
}

}  // namespace wavetrak
