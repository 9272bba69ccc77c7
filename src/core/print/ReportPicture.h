#pragma once

#include "base/GlobalSettings.h"
#include "print/PageCanvas.h"
#include "scope/render/ScopeRaster.h"

namespace wavetrak {

// Whether a picture pixel prints as a black square. The black screen becomes white paper;
// in the strip left of the graticule only the trace colours print, so the channel markers
// show and the cursor and grid marks there do not.
bool PrintsBlack(const ScopeRaster& picture, int x, int y, const DisplayColors& colors);

// The picture with its top left corner at (left, top), each pixel a d by d square.
void PrintPicture(PageCanvas& canvas, const ScopeRaster& picture, const DisplayColors& colors,
                  int left, int top, int d);

}  // namespace wavetrak
