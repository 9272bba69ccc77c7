#pragma once

#include "scope/DisplayColors.h"
#include "scope/ScopeDisplayState.h"
#include "scope/ScopeFrame.h"
#include "scope/ScopeRaster.h"

namespace wavetrak {

// Channel 1 then channel 2 against time, each zoomed by its selectors; a channel that is
// off is skipped.
void DrawChannelTraces(const TScopeFrame& frame, const ScopeDisplayState& state,
                       const DisplayColors& colors, ScopeRaster& raster);

// Channel 2 against channel 1, one dot a sample, at the displayed channel positions
// clamped as ClampXYPositions does.
void DrawXYPlot(const TScopeFrame& frame, const ScopeDisplayState& state,
                const DisplayColors& colors, ScopeRaster& raster);

// An XY display keeps the displayed channel positions within the range in which the
// traces keep their shape; the window applies it at every refresh.
void ClampXYPositions(ScopeDisplayState& state);

}  // namespace wavetrak
