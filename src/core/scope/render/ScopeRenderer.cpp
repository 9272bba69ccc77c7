/*
 * Paints the scope picture straight into a raster, step by step, keeping nothing between calls.
 * ShownTraces decides which traces appear and TracePathOf gives their points, while
 * VisitCursorShapes supplies the cursor boxes. Since each step overwrites pixels, the order of the
 * calls in RenderScope decides what stays visible.
 */
#include "scope/render/ScopeRenderer.h"

#include "scope/render/ScreenShapes.h"
#include "scope/render/WaveformLayers.h"

namespace wavetrak {

void RenderScope(const TScopeFrame& frame, const ScopeDisplayState& state,
                 const DisplayColors& colors, ScopeRaster& raster) {
    // The empty underlay tests false, so the step after the grid is skipped.
    RenderScope(frame, state, colors, raster, {});
}

void RenderScope(const TScopeFrame& frame, const ScopeDisplayState& state,
                 const DisplayColors& colors, ScopeRaster& raster, const ScreenUnderlay& underlay) {
    DrawGrid(state.GridStyle, colors.Grid, raster);
    if (underlay) underlay(raster);
    DrawWaveforms(frame, state, colors, raster);
    // Without a channel trigger the right strip is not cleared either, as the clearing belongs to
    // the mark.
    if (TriggersOnChannel(frame)) {
        DrawTriggerLevelMark(state.TriggerLevel, raster);
    }
    DrawCursors(state.Cursors, colors.Cursor, raster);
    DrawChannelMarks(frame, state, colors, raster);
    DrawTriggerPosMark(state.TriggerPosition, raster);
}

void DrawWaveforms(const TScopeFrame& frame, const ScopeDisplayState& state,
                   const DisplayColors& colors, ScopeRaster& raster) {
    for (const ShownTrace& trace : ShownTraces(frame, colors)) {
        DrawTracePath(TracePathOf(trace.name, frame, state), trace.color, raster);
    }
}

void DrawCursors(const CursorState& cursors, ColorRef cursorColor, ScopeRaster& raster) {
    VisitCursorShapes(cursors, [&](CursorPart part, const PixelBox& box) {
        FillBox(raster, box,
                part == CursorPart::SquareInside ? Complement(cursorColor) : cursorColor);
    });
}

void DrawTracePath(const TracePath& path, ColorRef pen, ScopeRaster& raster) {
    // Dots don't use path.start; only the joined line begins there.
    if (!path.joined) {
        for (const RasterPoint& p : path.points) raster.SetPixel(p.x, p.y, pen);
        return;
    }
    raster.Polyline(path.start, path.points, pen);
}

}  // namespace wavetrak
