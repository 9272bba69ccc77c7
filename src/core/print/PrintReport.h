#pragma once

#include <functional>
#include <string>

#include "base/GlobalSettings.h"
#include "print/PageCanvas.h"
#include "print/ReportWindow.h"

namespace wavetrak {

// Which pages a report has: the two print options of the settings.
struct ReportPages {
    bool ScopeData = true;
    bool Notes = true;
};

// The time shown in a title, asked for when that title is printed.
using ReportClock = std::function<std::string()>;

// The page in twelve columns of width u; a picture pixel becomes a square of side d.
struct ReportColumns {
    int u = 0;
    int d = 0;
    int x(int k) const { return k * u; }
};

// Columns of a page of this width: the picture's 324 columns span ten page columns.
ReportColumns ColumnsForWidth(int pageWidth);

// The whole report on the canvas: the scope page, then the notes on a page of their own.
// With neither page chosen nothing is drawn, which the printer shows as one empty page.
void PrintReport(PageCanvas& canvas, const ReportWindow& window, const DisplayColors& colors,
                 ReportPages pages, const ReportClock& now);

}  // namespace wavetrak
