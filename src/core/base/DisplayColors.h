#pragma once

#include <cstdint>

namespace wavetrak {

// A colour as the settings file stores it: 0x00BBGGRR, red in the low byte.
using ColorRef = std::uint32_t;

inline constexpr ColorRef DefaultTraceColor = 0xFFFFFF;
inline constexpr ColorRef DefaultGridColor = 0x777777;
// Teal: dimmer than the traces it lies behind, and unlike any of their defaults.
inline constexpr ColorRef DefaultReferenceColor = 0x808000;

// The colours the scope screen is drawn in; the settings file keeps them. The reference
// trace's comes last, after the seven of the instrument's own traces and marks.
struct DisplayColors {
    ColorRef Ch1 = DefaultTraceColor;
    ColorRef Ch2 = DefaultTraceColor;
    ColorRef Merge = DefaultTraceColor;
    ColorRef Cursor = DefaultTraceColor;
    ColorRef Recall = DefaultTraceColor;
    ColorRef Grid = DefaultGridColor;
    ColorRef GoNoGo = DefaultGridColor;
    ColorRef Reference = DefaultReferenceColor;
};

}  // namespace wavetrak
