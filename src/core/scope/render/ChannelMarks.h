#pragma once

#include <cstdint>
#include <vector>

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/render/ScreenGeometry.h"

namespace wavetrak {

// A marker left of the plot: its character cell at (left, top) in the trace's colour, the
// character in the complement.
struct ChannelMark {
    char label;  // '1', '2' or 'M'
    std::int64_t left;
    std::int64_t top;
    ColorRef color;
};

inline ChannelMark ChannelMarkAt(char label, std::int32_t position, ColorRef color) {
    return {label, 4, PositionToY(position) - 5, color};
}

// Calls visit(mark) for the markers of the traces that are shown, in drawing order.
template <typename Visit>
void VisitChannelMarks(const TScopeFrame& frame, const ScopeDisplayState& state,
                       const DisplayColors& colors, Visit&& visit) {
    if (frame.Ch1Off == 0) visit(ChannelMarkAt('1', state.Ch1Position, colors.Ch1));
    if (frame.Ch2Off == 0) visit(ChannelMarkAt('2', state.Ch2Position, colors.Ch2));
    if (frame.MathMode != 0 && frame.MathShown == 1) {
        visit(ChannelMarkAt('M', state.MathPosition, colors.Merge));
    }
}

// The same markers as a list.
std::vector<ChannelMark> ChannelMarks(const TScopeFrame& frame, const ScopeDisplayState& state,
                                      const DisplayColors& colors);

}  // namespace wavetrak
