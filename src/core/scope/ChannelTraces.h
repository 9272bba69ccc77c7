#pragma once

#include "files/GlobalSettings.h"
#include "scope/ScopeDisplayState.h"
#include "scope/ScopeFrame.h"
#include "scope/ScopeRaster.h"

namespace wavetrak {

// Channel 1 then channel 2 against time, each zoomed by its selectors; a channel that is
// off is skipped.
void DrawChannelTraces(const TScopeFrame& frame, const ScopeDisplayState& state,
                       const DisplayColors& colors, ScopeRaster& raster);

// Channel 2 against channel 1, one dot a sample. The displayed channel positions are
// first clamped to the range the markers can show; the state keeps the clamped values.
void DrawXYPlot(const TScopeFrame& frame, ScopeDisplayState& state, const DisplayColors& colors,
                ScopeRaster& raster);

}  // namespace wavetrak
