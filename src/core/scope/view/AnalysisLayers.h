#pragma once

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/encode/ScopeSvg.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/persistence/PersistenceMap.h"
#include "scope/render/ScopeRenderer.h"
#include "scope/render/ScopeScene.h"

namespace wavetrak {

// What a window lays under its live traces besides the graticule: the shading of the
// measurement gate, the persistence of the frames before, the reference trace. Each is
// there when set.
struct AnalysisLayers {
    const TScopeFrame* reference = nullptr;
    const PersistenceMap* persistence = nullptr;
    bool gate = false;

    bool Any() const { return reference != nullptr || persistence != nullptr || gate; }
};

// The layers as the raster's underlay, in this order: gate (it shades only the
// background), persistence, reference. Empty when there are none.
ScreenUnderlay AnalysisUnderlay(const AnalysisLayers& layers, const TScopeFrame& frame,
                                const ScopeDisplayState& state, const DisplayColors& colors);

// The same layers in the same order as the scene's step Underlay: the gate's box with the
// graticule drawn again over it (the shading changes only the background), the
// persistence as a picture of its points, the reference as its paths.
SceneUnderlay AnalysisSceneUnderlay(const AnalysisLayers& layers, const TScopeFrame& frame,
                                    const ScopeDisplayState& state, const DisplayColors& colors);

// The layers as the SVG's: the gate's box below the graticule; above it the persistence
// as an image of its points, then the reference's paths.
SvgUnderlay AnalysisSvgUnderlay(const AnalysisLayers& layers, const TScopeFrame& frame,
                                const ScopeDisplayState& state, const DisplayColors& colors);

}  // namespace wavetrak
