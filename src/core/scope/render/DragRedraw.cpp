/*
 * Builds the screen in two layers: a scene of graticule, traces and marks, and the cursors painted
 * on a copy of it. The scene is painted from back to front, so the order of its steps decides what
 * covers what.
 */
#include "scope/render/DragRedraw.h"

#include "scope/render/ScopeRenderer.h"

namespace wavetrak {

void RenderSceneWithoutCursors(const TScopeFrame& frame, const ScopeDisplayState& state,
                               const DisplayColors& colors, ScopeRaster& raster) {
    // The empty underlay fails the test in the longer overload, which then goes straight from the
    // graticule to the traces.
    RenderSceneWithoutCursors(frame, state, colors, raster, {});
}

void RenderSceneWithoutCursors(const TScopeFrame& frame, const ScopeDisplayState& state,
                               const DisplayColors& colors, ScopeRaster& raster,
                               const ScreenUnderlay& underlay) {
    DrawGrid(state.GridStyle, colors.Grid, raster);
    if (underlay) underlay(raster);
    DrawWaveforms(frame, state, colors, raster);
    DrawTriggerPosMark(state.TriggerPosition, raster);
    if (TriggersOnChannel(frame)) {
        DrawTriggerLevelMark(state.TriggerLevel, raster);
    }
    DrawChannelMarks(frame, state, colors, raster);
}

void DrawCursorsDirect(const CursorState& cursors, ColorRef cursorColor, ScopeRaster& screen) {
    DrawCursors(cursors, cursorColor, screen);
}

ScopeRaster SceneWithCursors(const ScopeRaster& scene, const CursorState& cursors,
                             ColorRef cursorColor) {
    // The copy comes first because cursors painted into the scene itself would remain there at the
    // next move.
    ScopeRaster screen = scene;
    DrawCursorsDirect(cursors, cursorColor, screen);
    return screen;
}

}  // namespace wavetrak
