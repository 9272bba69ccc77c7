#pragma once

#include <span>

#include "ScopeWindowControls.h"

class QLabel;
class QTabWidget;
class QWidget;

namespace wavetrak {

// Fills the scope window's changing readings (settings, measurements, cursor readouts and the
// history count) with the colour of the page beneath them, so a new reading repaints its own
// label and not the boxes, page, tabs and window behind it. Left transparent where the style
// does not paint the pages in one flat colour.
void FillReadingsWithPageColour(const ScopeWindowControls& controls);
// The same for other readings: on a page of the tab widget, or on the window itself.
void FillWithPageColour(const QTabWidget& pages, std::span<QLabel* const> readings);
void FillWithWindowColour(const QWidget& window, std::span<QLabel* const> readings);

}  // namespace wavetrak
