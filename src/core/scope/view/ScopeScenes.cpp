#include "scope/view/ScopeScenes.h"

#include "scope/view/ScopePainter.h"

namespace wavetrak {

void ScopeScenes::Paint(const ScopeViewModel& model, const ScopeViewUpdate& update,
                        const DisplayColors& colors) {
    PaintScopeUpdate(update, model.Frame(), model.Display(), colors, bitmap_, screen_);
}

}  // namespace wavetrak
