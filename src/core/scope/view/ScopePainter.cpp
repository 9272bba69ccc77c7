/*
 * Carries out the redraw flags of an update on a bitmap and a screen picture. PaintSteps holds the
 * one sequence of steps, and the two PaintScopeUpdate overloads run it for rasters and for scenes.
 * ScopeViewModel::Paint supplies the model's own frame, display state and analysis layers. Several
 * flags may be set at once, and the order of the tests decides what ends up on top.
 */
#include "scope/view/ScopePainter.h"

#include "scope/render/DragRedraw.h"
#include "scope/render/ScopeRenderer.h"
#include "scope/render/ScopeScene.h"
#include "scope/view/AnalysisLayers.h"
#include "scope/view/ScopeViewModel.h"

namespace wavetrak {
namespace {

// One order of steps for the raster and for the scene, whose operations share their names;
// the underlay (a reference, persistence, the gate) is drawn by the renderer's steps.
template <typename Picture, typename... Underlay>
void PaintSteps(const ScopeViewUpdate& update, const TScopeFrame& frame,
                const ScopeDisplayState& state, const DisplayColors& colors, Picture& bitmap,
                Picture& screen, const Underlay&... underlay) {
    const ScopeRedraw redraw = update.redraw;
    if (HasRedraw(redraw, RedrawFull)) {
        RenderScope(frame, state, colors, bitmap, underlay...);
        // ScopePictures may pass one raster as both pictures; this is then a plain
        // self-assignment.
        screen = bitmap;
    }
    if (HasRedraw(redraw, RedrawSceneWithoutCursors)) {
        // Changes the bitmap alone; the screen keeps its picture until a copy is asked for.
        RenderSceneWithoutCursors(frame, state, colors, bitmap, underlay...);
    }
    if (HasRedraw(redraw, RedrawTriggerLevelMark) && TriggersOnChannel(frame)) {
        // The marks take the update's values, not the state's, because during a drag the dragged
        // value is kept apart from the state until the release.
        DrawTriggerLevelMark(update.shownTriggerLevel, bitmap);
    }
    if (HasRedraw(redraw, RedrawChannelMarks)) DrawChannelMarks(frame, state, colors, bitmap);
    if (HasRedraw(redraw, RedrawTriggerPosMark)) {
        DrawTriggerPosMark(update.shownTriggerPosition, bitmap);
    }
    // The copy comes after every step on the bitmap, so the screen gets the new marks too.
    if (HasRedraw(redraw, RedrawCopyBitmap)) screen = bitmap;
    // Drawn on the screen after the copy, so the bitmap stays free of them and the next move can
    // wipe the old cursors by copying it again.
    if (HasRedraw(redraw, RedrawCursorsDirect))
        DrawCursorsDirect(state.Cursors, colors.Cursor, screen);
}

}  // namespace

void PaintScopeUpdate(const ScopeViewUpdate& update, const TScopeFrame& frame,
                      const ScopeDisplayState& state, const DisplayColors& colors,
                      ScopeRaster& bitmap, ScopeRaster& screen, const ScreenUnderlay& underlay) {
    PaintSteps(update, frame, state, colors, bitmap, screen, underlay);
}

void PaintScopeUpdate(const ScopeViewUpdate& update, const TScopeFrame& frame,
                      const ScopeDisplayState& state, const DisplayColors& colors,
                      ScopeScene& bitmap, ScopeScene& screen, const SceneUnderlay& underlay) {
    PaintSteps(update, frame, state, colors, bitmap, screen, underlay);
}

void ScopeViewModel::Paint(const ScopeViewUpdate& update, const DisplayColors& colors,
                           ScopeRaster& bitmap, ScopeRaster& screen) const {
    // The underlay refers to the model's members, which outlast this call.
    PaintScopeUpdate(update, frame_, display_, colors, bitmap, screen,
                     AnalysisUnderlay(Layers(), frame_, display_, colors));
}

}  // namespace wavetrak
