#pragma once

#include <string>
#include <vector>

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/measure/Measurements.h"
#include "scope/render/ScopeRaster.h"
#include "scope/render/TracePath.h"

namespace wavetrak {

// The reference channel as the live window draws it: its codes at the live scales, zoomed
// and placed by the live display state as the live channel is, in the live frame's dots or
// lines. A run of points without reference is a gap, so a joined trace is one path per
// stretch. Nothing for a hidden reference channel or an XY display.
std::vector<TracePath> ReferenceTracePaths(const TScopeFrame& reference, const TScopeFrame& live,
                                           const ScopeDisplayState& state, int channel);

// Both reference channels in the Reference colour; drawn after the graticule and before the
// live traces, so they lie behind them.
void DrawReferenceTraces(const TScopeFrame& reference, const TScopeFrame& live,
                         const ScopeDisplayState& state, const DisplayColors& colors,
                         ScopeRaster& raster);

// The same as SVG elements with the ids "reference-ch1-0", "reference-ch1-1", ... (one a
// stretch), for the picture's layer above the graticule.
std::string ReferenceTracesSvg(const TScopeFrame& reference, const TScopeFrame& live,
                               const ScopeDisplayState& state, const DisplayColors& colors);

// The nine measurements of each reference channel at the reference's own scales, as a
// window that loaded it would show them.
ParameterLabels MeasureReference(const TScopeFrame& reference);

}  // namespace wavetrak
