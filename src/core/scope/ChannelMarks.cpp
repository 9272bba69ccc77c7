/*
 * Lists the markers of channel 1, channel 2 and maths, in that order: the frame tells which are
 * shown, the state where they are.
 */
#include "scope/ChannelMarks.h"

#include "scope/ScreenGeometry.h"

namespace wavetrak {
namespace {

ChannelMark MarkAt(char label, std::int32_t position, ColorRef color) {
    // The cell's top lies 5 pixels above the row of the trace's position.
    return {label, 4, PositionToY(position) - 5, color};
}

}  // namespace

std::vector<ChannelMark> ChannelMarks(const TScopeFrame& frame, const ScopeDisplayState& state,
                                      const DisplayColors& colors) {
    std::vector<ChannelMark> marks;
    if (frame.Ch1Off == 0) marks.push_back(MarkAt('1', state.Ch1Position, colors.Ch1));
    if (frame.Ch2Off == 0) marks.push_back(MarkAt('2', state.Ch2Position, colors.Ch2));
    if (frame.MathMode != 0 && frame.MathShown == 1) {
        marks.push_back(MarkAt('M', state.MathPosition, colors.Merge));
    }
    return marks;
}

}  // namespace wavetrak
