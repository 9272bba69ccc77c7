/*
 * Repeats a model's redraw on two scenes, which stay in step only if each update is painted here
 * in order, as later ones build on earlier drawing.
 */
#include "scope/view/ScopeScenes.h"

#include "scope/view/AnalysisLayers.h"
#include "scope/view/ScopePainter.h"

namespace wavetrak {

void ScopeScenes::Paint(const ScopeViewModel& model, const ScopeViewUpdate& update,
                        const DisplayColors& colors) {
    PaintScopeUpdate(update, model.Frame(), model.Display(), colors, bitmap_, screen_,
                     AnalysisSceneUnderlay(model.Layers(), model.Frame(), model.Display(), colors));
}

}  // namespace wavetrak
