#pragma once

#include <optional>

#include "scope/render/ScopeRaster.h"
#include "scope/view/ScopeViewModel.h"
#include "scope/view/ScopeViewUpdate.h"

namespace wavetrak {

// A window's two pictures: the bitmap, the scene the engine draws (saved and copied as the
// window's picture), and the screen, what the window shows. They hold the same pixels
// except while a drag draws straight onto the screen or redraws the scene without showing
// it; only then does the screen take a picture of its own. So a window that is not being
// dragged on holds one picture, not two.
class ScopePictures {
  public:
    // Carries out the update's redraw as if the two were always separate pictures.
    void Paint(const ScopeViewModel& model, const ScopeViewUpdate& update,
               const DisplayColors& colors);

    const ScopeRaster& Bitmap() const { return bitmap_; }
    const ScopeRaster& Screen() const { return screen_ ? *screen_ : bitmap_; }
    // Whether the screen holds a picture of its own.
    bool ScreenSeparate() const { return screen_.has_value(); }

  private:
    ScopeRaster bitmap_;
    std::optional<ScopeRaster> screen_;
};

// Whether, after the redraw, the screen shows exactly the bitmap: true when the last step
// that writes the screen copies the bitmap and nothing draws on the bitmap after it, or
// when the two were the same before and the redraw touches neither.
bool ScreenMatchesBitmapAfter(ScopeRedraw redraw, bool matchedBefore);

}  // namespace wavetrak
