/*
 * Paints an update from the model's own frame and display state.
 */
#include "scope/view/ScopePainter.h"
#include "scope/view/ScopeViewModel.h"

namespace wavetrak {

void ScopeViewModel::Paint(const ScopeViewUpdate& update, const DisplayColors& colors,
                           ScopeRaster& bitmap, ScopeRaster& screen) const {
    // Both are read as they stand now, not when the update was made.
    PaintScopeUpdate(update, frame_, display_, colors, bitmap, screen);
}

}  // namespace wavetrak
