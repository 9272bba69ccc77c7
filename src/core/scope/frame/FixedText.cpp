#include "scope/frame/FixedText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace wavetrak {

std::string FixedText(double value, int decimals, std::string_view unit, int minWidth) {
    // Non-finite values cannot come from the tables, but a text is better than "inf".
    if (!std::isfinite(value)) return "???";
    std::array<char, 64> buffer{};
    int length = std::snprintf(buffer.data(), buffer.size(), "%*.*f", minWidth, decimals, value);
    // A value that rounds to zero is shown without a sign ("0.00us", not "-0.00us").
    if (length > 0 && std::signbit(value) && std::strtod(buffer.data(), nullptr) == 0.0) {
        length = std::snprintf(buffer.data(), buffer.size(), "%*.*f", minWidth, decimals, 0.0);
    }
    std::string text;
    if (length > 0 && static_cast<std::size_t>(length) < buffer.size()) {
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    } else {
        return "???";
    }
    text.append(unit);
    return text;
}

}  // namespace wavetrak
