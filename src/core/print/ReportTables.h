#pragma once

#include "print/PageCanvas.h"
#include "print/PrintReport.h"
#include "print/ReportWindow.h"

namespace wavetrak {

// The settings and parameter tables of the scope page, from y down; returns the lowest y
// they reach. With no canvas nothing is drawn, which measures them.
int PrintSettingsTables(PageCanvas* canvas, const ReportWindow& window,
                        const ReportColumns& columns, int lineHeight, int y);

}  // namespace wavetrak
