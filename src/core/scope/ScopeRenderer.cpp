#include "scope/ScopeRenderer.h"

namespace wavetrak {

void RenderScope(const TScopeFrame& frame, const ScopeDisplayState& state,
                 const DisplayColors& colors, ScopeRaster& raster) {
    DrawGrid(state.GridStyle, colors.Grid, raster);
    DrawWaveforms(frame, state, colors, raster);
    // EXT and LINE levels are not on a channel's scale, so they have no marker.
    if (frame.TrigSource == 0 || frame.TrigSource == 1) {
        DrawTriggerLevelMark(state.TriggerLevel, raster);
    }
    DrawCursors(state.Cursors, colors.Cursor, raster);
    DrawChannelMarks(frame, state, colors, raster);
    DrawTriggerPosMark(state.TriggerPosition, raster);
}

}  // namespace wavetrak
