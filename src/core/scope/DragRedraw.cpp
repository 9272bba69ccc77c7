/*
 * Composes the scope picture in full or repaints only the markers a drag moves. The marker
 * functions wipe their own margin strips, so the Redraw functions can work on a raster that
 * already holds the scene.
 */
#include "scope/DragRedraw.h"

#include "scope/ScopeRenderer.h"

namespace wavetrak {

void RenderSceneWithoutCursors(const TScopeFrame& frame, ScopeDisplayState& state,
                               const DisplayColors& colors, ScopeRaster& raster) {
    // DrawGrid blanks the whole raster, so it has to come first; the markers follow the waveforms
    // because they also wipe what the traces left in the margins.
    DrawGrid(state.GridStyle, colors.Grid, raster);
    DrawWaveforms(frame, state, colors, raster);
    DrawTriggerPosMark(state.TriggerPosition, raster);
    if (frame.TrigSource == 0 || frame.TrigSource == 1) {
        DrawTriggerLevelMark(state.TriggerLevel, raster);
    }
    DrawChannelMarks(frame, state, colors, raster);
}

void RedrawTriggerPosDrag(std::int32_t draggedPosition, ScopeRaster& raster) {
    DrawTriggerPosMark(draggedPosition, raster);
}

void RedrawTriggerLevelDrag(const TScopeFrame& frame, const ScopeDisplayState& state,
                            std::int32_t draggedLevel, ScopeRaster& raster) {
    // For other sources the right-hand strip is not even wiped.
    if (frame.TrigSource == 0 || frame.TrigSource == 1) DrawTriggerLevelMark(draggedLevel, raster);
    DrawTriggerPosMark(state.TriggerPosition, raster);
}

void RedrawPositionDrag(const TScopeFrame& frame, const ScopeDisplayState& state,
                        const DisplayColors& colors, ScopeRaster& raster) {
    DrawChannelMarks(frame, state, colors, raster);
    DrawTriggerPosMark(state.TriggerPosition, raster);
}

void DrawCursorsDirect(const CursorState& cursors, ColorRef cursorColor, ScopeRaster& screen) {
    DrawCursors(cursors, cursorColor, screen);
}

ScopeRaster SceneWithCursors(const ScopeRaster& scene, const CursorState& cursors,
                             ColorRef cursorColor) {
    // Drawing on a copy lets the same scene serve for the next cursor position.
    ScopeRaster screen = scene;
    DrawCursorsDirect(cursors, cursorColor, screen);
    return screen;
}

}  // namespace wavetrak
