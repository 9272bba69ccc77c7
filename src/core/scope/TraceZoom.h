#pragma once

#include <array>
#include <cstdint>

#include "scope/ScopeDisplayState.h"
#include "scope/ScopeFrame.h"

namespace wavetrak {

// How much the scale selectors enlarge the channel traces against the frame's own scales.
struct TraceZoom {
    double kV1 = 1.0;
    double kV2 = 1.0;
    double kT = 1.0;
};

// Frame scale over selected scale for each selector. A selector without a selection, or
// an index outside its table on either side, leaves that factor at 1.
TraceZoom ZoomFactors(const TScopeFrame& frame, const ScopeDisplayState& state);

// The sample the horizontal zoom keeps in place, within 0..499 whatever the position.
int PivotSample(std::int32_t triggerPosition);

// Stretches the trace by kT about the pivot: each point takes the sample round((j - p) / kT)
// away from the pivot. Source indices stay within the trace even for kT below 1.
void ResampleAboutPivot(std::array<double, TracePoints>& trace, int pivot, double kT);

}  // namespace wavetrak
