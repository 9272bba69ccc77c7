#include "scope/view/AnalysisLayers.h"

#include <array>

#include "scope/gate/MeasurementGate.h"
#include "scope/reference/ReferenceTrace.h"

namespace wavetrak {

ScreenUnderlay AnalysisUnderlay(const AnalysisLayers& layers, const TScopeFrame& frame,
                                const ScopeDisplayState& state, const DisplayColors& colors) {
    if (!layers.Any()) return {};
    return [layers, &frame, &state, &colors](ScopeRaster& raster) {
        if (layers.gate) {
            DrawGateShading(state.Cursors.CursorX1, state.Cursors.CursorX2, raster);
        }
        if (layers.persistence != nullptr) {
            DrawPersistenceShading(*layers.persistence, colors, raster);
        }
        if (layers.reference != nullptr) {
            DrawReferenceTraces(*layers.reference, frame, state, colors, raster);
        }
    };
}

SvgUnderlay AnalysisSvgUnderlay(const AnalysisLayers& layers, const TScopeFrame& frame,
                                const ScopeDisplayState& state, const DisplayColors& colors) {
    SvgUnderlay underlay;
    if (layers.gate) {
        const std::array<PixelBox, 1> box{GateBox(state.Cursors.CursorX1, state.Cursors.CursorX2)};
        underlay.belowGrid = SvgBoxesElement("gate", box, GateShadeColor);
    }
    if (layers.reference != nullptr) {
        underlay.aboveGrid = ReferenceTracesSvg(*layers.reference, frame, state, colors);
    }
    return underlay;
}

}  // namespace wavetrak
