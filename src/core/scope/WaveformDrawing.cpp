/*
 * Draws the layers in the order WaveformLayers lists them, so a later trace covers an earlier one
 * where they cross.
 */
#include "scope/ScopeRenderer.h"
#include "scope/WaveformLayers.h"

namespace wavetrak {

void DrawWaveforms(const TScopeFrame& frame, const ScopeDisplayState& state,
                   const DisplayColors& colors, ScopeRaster& raster) {
    for (const TraceLayer& layer : WaveformLayers(frame, state, colors)) {
        DrawTracePath(layer.path, layer.color, raster);
    }
}

}  // namespace wavetrak
