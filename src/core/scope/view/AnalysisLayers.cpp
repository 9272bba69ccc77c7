/*
 * Turns one set of analysis layers into an underlay for each kind of output: raster, scene and
 * SVG. The raster and scene versions return a callback that draws when the renderer reaches its
 * underlay step, while the SVG version builds its text at once. Each layer is tested on its own,
 * so any mix of them works, and the order of the tests is the stacking order.
 */
#include "scope/view/AnalysisLayers.h"

#include <array>
#include <utility>
#include <vector>

#include "scope/gate/MeasurementGate.h"
#include "scope/reference/ReferenceTrace.h"
#include "scope/render/GridShapes.h"

namespace wavetrak {

ScreenUnderlay AnalysisUnderlay(const AnalysisLayers& layers, const TScopeFrame& frame,
                                const ScopeDisplayState& state, const DisplayColors& colors) {
    if (!layers.Any()) return {};
    // Only the layers struct is copied into the callback. The frame, state and colours are held by
    // reference, and the layers' own pointers still point at the caller's objects, so all of these
    // must outlive the last call of the underlay.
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

SceneUnderlay AnalysisSceneUnderlay(const AnalysisLayers& layers, const TScopeFrame& frame,
                                    const ScopeDisplayState& state, const DisplayColors& colors) {
    if (!layers.Any()) return {};
    // The same lifetimes hold here as for the raster's callback.
    return [layers, &frame, &state, &colors](ScopeScene& scene) {
        std::vector<SceneItem> items;
        if (layers.gate) {
            items.push_back(
                SceneBox{GateBox(state.Cursors.CursorX1, state.Cursors.CursorX2), GateShadeColor});
            // A black graticule is background to the shading too.
            if (colors.Grid != BlackColor) {
                items.push_back(SceneBoxes{GridBoxes(state.GridStyle), colors.Grid});
            }
        }
        if (layers.persistence != nullptr) {
            items.push_back(layers.persistence->ShadingPixels(colors));
        }
        if (layers.reference != nullptr) {
            // Channel 2 comes after channel 1, so its paths lie later in the item list.
            for (int channel : {1, 2}) {
                for (const TracePath& path :
                     ReferenceTracePaths(*layers.reference, frame, state, channel)) {
                    // The points are copied into a vector of the item's own, as the path they come
                    // from lasts only for this loop.
                    items.push_back(
                        SceneTrace{path.joined, path.start,
                                   std::vector<RasterPoint>(path.points.begin(), path.points.end()),
                                   colors.Reference});
                }
            }
        }
        scene.Draw(SceneStep::Underlay, std::move(items));
    };
}

SvgUnderlay AnalysisSvgUnderlay(const AnalysisLayers& layers, const TScopeFrame& frame,
                                const ScopeDisplayState& state, const DisplayColors& colors) {
    SvgUnderlay underlay;
    if (layers.gate) {
        // The element is built from a range of boxes, so the single gate box goes in as an array
        // of one.
        const std::array<PixelBox, 1> box{GateBox(state.Cursors.CursorX1, state.Cursors.CursorX2)};
        underlay.belowGrid = SvgBoxesElement("gate", box, GateShadeColor);
    }
    if (layers.persistence != nullptr) {
        underlay.aboveGrid = PersistenceShadingSvg(*layers.persistence, colors);
    }
    if (layers.reference != nullptr) {
        // Appended, not assigned, so that a persistence image already there stays, and stays ahead
        // of the reference.
        underlay.aboveGrid += ReferenceTracesSvg(*layers.reference, frame, state, colors);
    }
    return underlay;
}

}  // namespace wavetrak
