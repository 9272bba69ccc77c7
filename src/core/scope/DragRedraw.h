#pragma once

#include <cstdint>

#include "files/GlobalSettings.h"
#include "scope/ScopeDisplayState.h"
#include "scope/ScopeFrame.h"
#include "scope/ScopeRaster.h"

namespace wavetrak {

// Redraws while the mouse drags something on the scope screen. Traces are never
// recomputed here: a marker drag repaints margin strips, a cursor drag paints the cursors
// on a copy of the scene.

// The scene without cursors, kept as the background of a cursor drag.
void RenderSceneWithoutCursors(const TScopeFrame& frame, ScopeDisplayState& state,
                               const DisplayColors& colors, ScopeRaster& raster);

// The trigger position marker at the position under the mouse.
void RedrawTriggerPosDrag(std::int32_t draggedPosition, ScopeRaster& raster);

// The trigger level marker at the level under the mouse (none for an EXT or LINE
// trigger), then the trigger position marker again, which shares a strip corner.
void RedrawTriggerLevelDrag(const TScopeFrame& frame, const ScopeDisplayState& state,
                            std::int32_t draggedLevel, ScopeRaster& raster);

// The channel and maths markers at their positions in the state, which the drag has
// already moved, then the trigger position marker again.
void RedrawPositionDrag(const TScopeFrame& frame, const ScopeDisplayState& state,
                        const DisplayColors& colors, ScopeRaster& raster);

// The cursors drawn onto the screen picture, which the caller has just copied from the
// scene without cursors.
void DrawCursorsDirect(const CursorState& cursors, ColorRef cursorColor, ScopeRaster& screen);

// A copy of the scene with the cursors drawn on it; the scene itself is left as it is.
ScopeRaster SceneWithCursors(const ScopeRaster& scene, const CursorState& cursors,
                             ColorRef cursorColor);

}  // namespace wavetrak
