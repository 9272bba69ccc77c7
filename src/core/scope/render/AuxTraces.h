#pragma once

#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/render/TracePath.h"

namespace wavetrak {

// The traces that keep the frame's own scales: the selectors neither zoom nor resample
// them, and they are not clamped to the plot.

// The maths trace, shifted by how far its marker was moved from the frame's position.
TracePath MathTracePath(const TScopeFrame& frame, const ScopeDisplayState& state);

// The recalled waveform; only its valid points.
TracePath RecallTracePath(const TScopeFrame& frame);

// The pass/fail range: the upper limit, or the lower one.
TracePath LimitTracePath(const TScopeFrame& frame, bool upper);

}  // namespace wavetrak
