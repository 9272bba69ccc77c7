#pragma once

#include "base/DisplayColors.h"
#include "scope/render/ScopeScene.h"
#include "scope/view/ScopeViewModel.h"
#include "scope/view/ScopeViewUpdate.h"

namespace wavetrak {

// A window's two pictures as scenes, kept step for step with its rasters (ScopePictures):
// the bitmap, the scene the engine draws, and the screen, what the window shows. A view
// that draws the screen at another size draws Screen().
class ScopeScenes {
  public:
    void Paint(const ScopeViewModel& model, const ScopeViewUpdate& update,
               const DisplayColors& colors);

    const ScopeScene& Bitmap() const { return bitmap_; }
    const ScopeScene& Screen() const { return screen_; }

  private:
    ScopeScene bitmap_;
    ScopeScene screen_;
};

}  // namespace wavetrak
