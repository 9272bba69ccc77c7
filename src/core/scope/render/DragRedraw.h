#pragma once

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/render/ScopeRaster.h"
#include "scope/render/ScopeRenderer.h"

namespace wavetrak {

// Redraws while the mouse drags a cursor. The traces are drawn once when the drag starts;
// each move then only copies that scene and paints the cursors on the copy. (A marker
// drag repaints its margin strips with the marker steps of the renderer.)

// The scene without cursors, kept as the background of a cursor drag.
void RenderSceneWithoutCursors(const TScopeFrame& frame, const ScopeDisplayState& state,
                               const DisplayColors& colors, ScopeRaster& raster);
// The same with the window's underlay right after the graticule, as RenderScope draws it.
void RenderSceneWithoutCursors(const TScopeFrame& frame, const ScopeDisplayState& state,
                               const DisplayColors& colors, ScopeRaster& raster,
                               const ScreenUnderlay& underlay);

// The cursors drawn onto the screen picture, which the caller has just copied from the
// scene without cursors.
void DrawCursorsDirect(const CursorState& cursors, ColorRef cursorColor, ScopeRaster& screen);

// A copy of the scene with the cursors drawn on it; the scene itself is left as it is.
ScopeRaster SceneWithCursors(const ScopeRaster& scene, const CursorState& cursors,
                             ColorRef cursorColor);

}  // namespace wavetrak
