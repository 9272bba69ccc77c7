#pragma once

#include <string_view>
#include <vector>

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/render/InlineList.h"
#include "scope/render/TracePath.h"

namespace wavetrak {

enum class TraceName { Ch1, Ch2, XY, Math, Recall, LimitUpper, LimitLower };

// A short name for the trace: "ch1", "ch2", "xy", "math", "recall", "limit-upper",
// "limit-lower".
std::string_view TraceId(TraceName name);

// A trace the frame shows, without its path.
struct ShownTrace {
    TraceName name;
    ColorRef color;
};

// The traces the frame shows, in the order they are drawn (later ones over earlier ones):
// the channels or their XY plot, then the maths, recall and pass/fail traces.
using ShownTraceList = InlineList<ShownTrace, 6>;
ShownTraceList ShownTraces(const TScopeFrame& frame, const DisplayColors& colors);

// The path of the trace, as the frame and the display state place it.
TracePath TracePathOf(TraceName name, const TScopeFrame& frame, const ScopeDisplayState& state);

struct TraceLayer {
    TraceName name;
    ColorRef color;
    TracePath path;
};

// The shown traces with their paths, in drawing order.
std::vector<TraceLayer> WaveformLayers(const TScopeFrame& frame, const ScopeDisplayState& state,
                                       const DisplayColors& colors);

}  // namespace wavetrak
