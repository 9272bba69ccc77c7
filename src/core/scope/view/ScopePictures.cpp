#include "scope/view/ScopePictures.h"

namespace wavetrak {

bool ScreenMatchesBitmapAfter(ScopeRedraw redraw, bool matchedBefore) {
    if (HasRedraw(redraw, RedrawCursorsDirect)) return false;
    if (HasRedraw(redraw, RedrawCopyBitmap)) return true;
    // The steps that draw on the bitmap alone, after the full redraw's copy.
    const bool bitmapDrawnAfterCopy =
        HasRedraw(redraw, RedrawSceneWithoutCursors) || HasRedraw(redraw, RedrawTriggerLevelMark) ||
        HasRedraw(redraw, RedrawChannelMarks) || HasRedraw(redraw, RedrawTriggerPosMark);
    if (bitmapDrawnAfterCopy) return false;
    return HasRedraw(redraw, RedrawFull) || matchedBefore;
}

void ScopePictures::Paint(const ScopeViewModel& model, const ScopeViewUpdate& update,
                          const DisplayColors& colors) {
    if (ScreenMatchesBitmapAfter(update.redraw, !screen_)) {
        // The screen ends as the bitmap: drawing the one picture gives both.
        screen_.reset();
        model.Paint(update, colors, bitmap_, bitmap_);
        return;
    }
    // Until now the screen showed the bitmap's pixels; from here on it keeps its own.
    if (!screen_) screen_.emplace(bitmap_);
    model.Paint(update, colors, bitmap_, *screen_);
}

}  // namespace wavetrak
