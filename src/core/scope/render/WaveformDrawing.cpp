/*
 * Paints the frame's shown traces into the raster in the order ShownTraces gives, so a later trace
 * covers an earlier one.
 */
#include "scope/render/ScopeRenderer.h"
#include "scope/render/WaveformLayers.h"

namespace wavetrak {

void DrawWaveforms(const TScopeFrame& frame, const ScopeDisplayState& state,
                   const DisplayColors& colors, ScopeRaster& raster) {
    for (const ShownTrace& trace : ShownTraces(frame, colors)) {
        DrawTracePath(TracePathOf(trace.name, frame, state), trace.color, raster);
    }
}

}  // namespace wavetrak
