/*
 * Decides which traces a frame shows, in which colour and order, and finds the path of each.
 * ShownTraces reads only the frame's flags and the colours; TracePathOf then passes each name to
 * the function that computes its points. WaveformLayers joins the two into one list for callers
 * that want the paths without drawing them.
 */
#include "scope/render/WaveformLayers.h"

#include "scope/render/AuxTraces.h"
#include "scope/render/ChannelTraces.h"

namespace wavetrak {

std::string_view TraceId(TraceName name) {
    switch (name) {
        case TraceName::Ch1:
            return "ch1";
        case TraceName::Ch2:
            return "ch2";
        case TraceName::XY:
            return "xy";
        case TraceName::Math:
            return "math";
        case TraceName::Recall:
            return "recall";
        case TraceName::LimitUpper:
            return "limit-upper";
        case TraceName::LimitLower:
            return "limit-lower";
    }
    return "";
}

// At most two channels, maths, recall and two limits are added, which fills the list's capacity of
// 6. A further trace needs a larger ShownTraceList.
ShownTraceList ShownTraces(const TScopeFrame& frame, const DisplayColors& colors) {
    ShownTraceList shown;
    if (frame.DisplayFormat == 0) {
        if (frame.Ch1Off == 0) shown.push_back({TraceName::Ch1, colors.Ch1});
        if (frame.Ch2Off == 0) shown.push_back({TraceName::Ch2, colors.Ch2});
    } else {
        // The XY plot takes the place of both channels whatever their off flags say, and uses the
        // colour of channel 1.
        shown.push_back({TraceName::XY, colors.Ch1});
    }
    // MathShown must be exactly 1, while any nonzero RecallShown counts as shown.
    if (frame.MathMode != 0 && frame.MathShown == 1) {
        shown.push_back({TraceName::Math, colors.Merge});
    }
    if (frame.RecallShown != 0) shown.push_back({TraceName::Recall, colors.Recall});
    if (frame.LimitHidden == 0) {
        shown.push_back({TraceName::LimitUpper, colors.GoNoGo});
        shown.push_back({TraceName::LimitLower, colors.GoNoGo});
    }
    return shown;
}

TracePath TracePathOf(TraceName name, const TScopeFrame& frame, const ScopeDisplayState& state) {
    switch (name) {
        case TraceName::Ch1:
            return ChannelTracePath(frame, state, 1);
        case TraceName::Ch2:
            return ChannelTracePath(frame, state, 2);
        case TraceName::XY:
            return XYPlotPath(frame, state);
        case TraceName::Math:
            return MathTracePath(frame, state);
        case TraceName::Recall:
            return RecallTracePath(frame);
        case TraceName::LimitUpper:
            return LimitTracePath(frame, true);
        case TraceName::LimitLower:
            return LimitTracePath(frame, false);
    }
    // Reached only for a value outside the enum; the empty path has no points and is not joined,
    // so nothing is drawn.
    return {};
}

std::vector<TraceLayer> WaveformLayers(const TScopeFrame& frame, const ScopeDisplayState& state,
                                       const DisplayColors& colors) {
    std::vector<TraceLayer> layers;
    for (const ShownTrace& trace : ShownTraces(frame, colors)) {
        layers.push_back({trace.name, trace.color, TracePathOf(trace.name, frame, state)});
    }
    return layers;
}

}  // namespace wavetrak
