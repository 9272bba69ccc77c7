#include "scope/render/ScopeRenderer.h"

namespace wavetrak {

void RenderScope(const TScopeFrame& frame, const ScopeDisplayState& state,
                 const DisplayColors& colors, ScopeRaster& raster) {
    DrawGrid(state.GridStyle, colors.Grid, raster);
    DrawWaveforms(frame, state, colors, raster);
    if (TriggersOnChannel(frame)) {
        DrawTriggerLevelMark(state.TriggerLevel, raster);
    }
    DrawCursors(state.Cursors, colors.Cursor, raster);
    DrawChannelMarks(frame, state, colors, raster);
    DrawTriggerPosMark(state.TriggerPosition, raster);
}

}  // namespace wavetrak
