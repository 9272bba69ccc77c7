#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace wavetrak {

// The values a scope window sets by dragging a marker or moving the contrast slider, and
// the command codes that set them on the instrument. The link's SendKnobCommand takes the
// kind; the scope window's drags name the same codes.
enum class KnobKind : int {
    Contrast = 0,
    Ch1Position = 1,
    Ch2Position = 2,
    HorizontalPosition = 3,
    TriggerLevel = 4,
};

inline constexpr std::array<std::uint16_t, 5> KnobCodes{119, 8, 28, 43, 93};

constexpr std::uint16_t KnobCodeOf(KnobKind kind) {
    return KnobCodes[static_cast<std::size_t>(kind)];
}

// The code of a kind given as a number; none for a number outside the table.
constexpr std::optional<std::uint16_t> KnobCode(int kind) {
    if (kind < 0 || kind >= static_cast<int>(KnobCodes.size())) return std::nullopt;
    return KnobCodes[static_cast<std::size_t>(kind)];
}

}  // namespace wavetrak
