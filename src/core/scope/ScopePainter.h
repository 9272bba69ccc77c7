#pragma once

#include "files/GlobalSettings.h"
#include "scope/ScopeDisplayState.h"
#include "scope/ScopeFrame.h"
#include "scope/ScopeRaster.h"
#include "scope/ScopeViewUpdate.h"

namespace wavetrak {

// Carries out the redraw an operation of the scope view model asked for, in the order of
// its flags. bitmap is the window's ScopeBitmap, screen the picture its paint box shows.
// The state is the model's own: an XY display clamps its channel positions.
void PaintScopeUpdate(const ScopeViewUpdate& update, const TScopeFrame& frame,
                      ScopeDisplayState& state, const DisplayColors& colors, ScopeRaster& bitmap,
                      ScopeRaster& screen);

}  // namespace wavetrak
