#pragma once

#include <cstdint>

namespace wavetrak {

// A colour as the settings file stores it: 0x00BBGGRR, red in the low byte.
using ColorRef = std::uint32_t;

inline constexpr ColorRef DefaultTraceColor = 0xFFFFFF;
inline constexpr ColorRef DefaultGridColor = 0x777777;

// The seven colours the scope screen is drawn in; the settings file keeps them.
struct DisplayColors {
    ColorRef Ch1 = DefaultTraceColor;
    ColorRef Ch2 = DefaultTraceColor;
    ColorRef Merge = DefaultTraceColor;
    ColorRef Cursor = DefaultTraceColor;
    ColorRef Recall = DefaultTraceColor;
    ColorRef Grid = DefaultGridColor;
    ColorRef GoNoGo = DefaultGridColor;
};

}  // namespace wavetrak
