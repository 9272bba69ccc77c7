#pragma once

#include "ScopeWindowControls.h"

namespace wavetrak {

// Fills the scope window's changing readings (settings, measurements, cursor readouts and the
// history count) with the colour of the page beneath them, so a new reading repaints its own
// label and not the boxes, page, tabs and window behind it. Left transparent where the style
// does not paint the pages in one flat colour.
void FillReadingsWithPageColour(const ScopeWindowControls& controls);

}  // namespace wavetrak
