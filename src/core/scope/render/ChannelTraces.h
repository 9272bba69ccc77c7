#pragma once

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/render/ScopeRaster.h"
#include "scope/render/TracePath.h"

namespace wavetrak {

// Channel 1 or 2 (channel is 1 or 2) against time, zoomed by its selectors.
TracePath ChannelTracePath(const TScopeFrame& frame, const ScopeDisplayState& state, int channel);

// Channel 2 against channel 1, one pixel a sample, at the displayed channel positions
// clamped as ClampXYPositions does.
TracePath XYPlotPath(const TScopeFrame& frame, const ScopeDisplayState& state);

// An XY display keeps the displayed channel positions within the range in which the
// traces keep their shape; the window applies it at every refresh.
void ClampXYPositions(ScopeDisplayState& state);

}  // namespace wavetrak
