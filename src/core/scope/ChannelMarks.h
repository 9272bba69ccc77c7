#pragma once

#include <cstdint>
#include <vector>

#include "scope/DisplayColors.h"
#include "scope/ScopeDisplayState.h"
#include "scope/ScopeFrame.h"

namespace wavetrak {

// A marker left of the plot: its character cell at (left, top) in the trace's colour, the
// character in the complement.
struct ChannelMark {
    char label;  // '1', '2' or 'M'
    std::int64_t left;
    std::int64_t top;
    ColorRef color;
};

// The markers of the traces that are shown, in drawing order.
std::vector<ChannelMark> ChannelMarks(const TScopeFrame& frame, const ScopeDisplayState& state,
                                      const DisplayColors& colors);

}  // namespace wavetrak
