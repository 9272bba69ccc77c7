#pragma once

#include "scope/DisplayColors.h"
#include "scope/ScopeDisplayState.h"
#include "scope/ScopeFrame.h"
#include "scope/ScopeRaster.h"

namespace wavetrak {

// The traces that keep the frame's own scales: the selectors neither zoom nor resample
// them, and they are not clamped to the plot.

// The maths trace, shifted by how far its marker was moved from the frame's position.
void DrawMathTrace(const TScopeFrame& frame, const ScopeDisplayState& state, ColorRef color,
                   ScopeRaster& raster);

// The recalled waveform; only its valid points.
void DrawRecallTrace(const TScopeFrame& frame, ColorRef color, ScopeRaster& raster);

// The pass/fail range: the upper limit, then the lower one.
void DrawLimitRange(const TScopeFrame& frame, ColorRef color, ScopeRaster& raster);

}  // namespace wavetrak
