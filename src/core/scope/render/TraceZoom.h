#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/render/TracePlot.h"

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

// The sample point j shows when the trace is stretched by kT about the pivot p: the one
// round((j - p) / kT) away from the pivot, kept within the trace even for kT below 1.
inline std::size_t ResampledIndex(std::size_t j, int pivot, double kT) {
    if (kT == 1.0) return j;
    constexpr double last = TracePoints - 1;
    const double from = pivot + NearestEven((static_cast<double>(j) - pivot) / kT);
    return static_cast<std::size_t>(std::clamp(from, 0.0, last));
}

// Stretches the trace by kT about the pivot: each point j takes the sample
// ResampledIndex(j, pivot, kT).
void ResampleAboutPivot(std::array<double, TracePoints>& trace, int pivot, double kT);

}  // namespace wavetrak
