#include "scope/AuxTraces.h"
#include "scope/ChannelTraces.h"
#include "scope/ScopeRenderer.h"

namespace wavetrak {

void DrawWaveforms(const TScopeFrame& frame, const ScopeDisplayState& state,
                   const DisplayColors& colors, ScopeRaster& raster) {
    if (frame.DisplayFormat == 0) {
        DrawChannelTraces(frame, state, colors, raster);
    } else {
        DrawXYPlot(frame, state, colors, raster);
    }
    if (frame.MathMode != 0 && frame.MathShown == 1) {
        DrawMathTrace(frame, state, colors.Merge, raster);
    }
    if (frame.RecallShown != 0) DrawRecallTrace(frame, colors.Recall, raster);
    if (frame.LimitHidden == 0) DrawLimitRange(frame, colors.GoNoGo, raster);
}

}  // namespace wavetrak
