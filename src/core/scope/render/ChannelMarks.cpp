/*
 * Collects the markers that VisitChannelMarks hands out into a list, in the same order: channel 1,
 * channel 2, maths.
 */
#include "scope/render/ChannelMarks.h"

namespace wavetrak {

std::vector<ChannelMark> ChannelMarks(const TScopeFrame& frame, const ScopeDisplayState& state,
                                      const DisplayColors& colors) {
    std::vector<ChannelMark> marks;
    VisitChannelMarks(frame, state, colors,
                      [&](const ChannelMark& mark) { marks.push_back(mark); });
    return marks;
}

}  // namespace wavetrak
