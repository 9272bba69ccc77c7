/*
 * Decides which traces of a frame are visible and gives each its name, colour and path. The list
 * is in drawing order: the channels or the XY plot, then maths, recall and limits. Later entries
 * end up on top.
 */
#include "scope/WaveformLayers.h"

#include "scope/AuxTraces.h"
#include "scope/ChannelTraces.h"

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
    // Reached by a value that is none of the enumerators.
    return "";
}

std::vector<TraceLayer> WaveformLayers(const TScopeFrame& frame, const ScopeDisplayState& state,
                                       const DisplayColors& colors) {
    std::vector<TraceLayer> layers;
    // Any non-zero format means XY, where the channels' off flags are not consulted and the plot
    // takes the colour of channel 1.
    if (frame.DisplayFormat == 0) {
        if (frame.Ch1Off == 0) {
            layers.push_back({TraceName::Ch1, colors.Ch1, ChannelTracePath(frame, state, 1)});
        }
        if (frame.Ch2Off == 0) {
            layers.push_back({TraceName::Ch2, colors.Ch2, ChannelTracePath(frame, state, 2)});
        }
    } else {
        layers.push_back({TraceName::XY, colors.Ch1, XYPlotPath(frame, state)});
    }
    // Maths needs both a mode and a shown flag of exactly 1, while recall accepts any non-zero
    // flag.
    if (frame.MathMode != 0 && frame.MathShown == 1) {
        layers.push_back({TraceName::Math, colors.Merge, MathTracePath(frame, state)});
    }
    if (frame.RecallShown != 0) {
        layers.push_back({TraceName::Recall, colors.Recall, RecallTracePath(frame)});
    }
    if (frame.LimitHidden == 0) {
        layers.push_back({TraceName::LimitUpper, colors.GoNoGo, LimitTracePath(frame, true)});
        layers.push_back({TraceName::LimitLower, colors.GoNoGo, LimitTracePath(frame, false)});
    }
    return layers;
}

}  // namespace wavetrak
