/*
 * Compares the frame's scales with the selected ones and stretches a trace about a pivot sample by
 * the resulting time factor.
 */
#include "scope/render/TraceZoom.h"

#include <algorithm>
#include <cmath>

#include "scope/frame/FrameTexts.h"

namespace wavetrak {
namespace {

double Ratio(double (*scale)(std::size_t), std::size_t frameIndex, int selected) {
    if (selected < 0) return 1.0;
    const double own = scale(frameIndex);
    const double shown = scale(static_cast<std::size_t>(selected));
    // Also keeps the division from meeting a zero scale.
    if (own <= 0.0 || shown <= 0.0) return 1.0;
    return own / shown;
}

}  // namespace

TraceZoom ZoomFactors(const TScopeFrame& frame, const ScopeDisplayState& state) {
    return {Ratio(VoltsPerDiv, frame.Ch1VoltDiv, state.Ch1VoltSelection),
            Ratio(VoltsPerDiv, frame.Ch2VoltDiv, state.Ch2VoltSelection),
            Ratio(TimePerDivSeconds, frame.TimeBase, state.TimeSelection)};
}

int PivotSample(std::int32_t triggerPosition) {
    // Position 131 gives sample 250; positions up to 6 give 0, and 256 gives 500, cut to 499. The
    // 64-bit arithmetic cannot overflow.
    const std::int64_t pivot = 2 * std::max<std::int64_t>(0, std::int64_t{triggerPosition} - 6);
    return static_cast<int>(std::min<std::int64_t>(pivot, TracePoints - 1));
}

void ResampleAboutPivot(std::array<double, TracePoints>& trace, int pivot, double kT) {
    if (kT == 1.0) return;
    // The copy is needed because points read samples already overwritten: with pivot 250 and kT 2,
    // point 260 takes sample 255.
    const std::array<double, TracePoints> source = trace;
    for (std::size_t j = 0; j < TracePoints; ++j) trace[j] = source[ResampledIndex(j, pivot, kT)];
}

}  // namespace wavetrak
