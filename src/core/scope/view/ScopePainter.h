#pragma once

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/render/ScopeRaster.h"
#include "scope/render/ScopeRenderer.h"
#include "scope/render/ScopeScene.h"
#include "scope/view/ScopeViewUpdate.h"

namespace wavetrak {

// Carries out the redraw an operation of the scope view model asked for, in the order of
// its flags. bitmap is the window's ScopeBitmap, screen the picture its paint box shows.
void PaintScopeUpdate(const ScopeViewUpdate& update, const TScopeFrame& frame,
                      const ScopeDisplayState& state, const DisplayColors& colors,
                      ScopeRaster& bitmap, ScopeRaster& screen,
                      const ScreenUnderlay& underlay = {});

// The same redraw on the scene of each picture, for drawing them at another size.
void PaintScopeUpdate(const ScopeViewUpdate& update, const TScopeFrame& frame,
                      const ScopeDisplayState& state, const DisplayColors& colors,
                      ScopeScene& bitmap, ScopeScene& screen, const SceneUnderlay& underlay = {});

}  // namespace wavetrak
