#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/measure/Measurements.h"
#include "scope/render/ScopeRaster.h"
#include "scope/render/ScreenShapes.h"

namespace wavetrak {

// A measurement gate: the span of the screen between the two time cursors, whose samples
// alone are measured.

// What a row of the table reads when the gate holds less than one period of its channel:
// a period-based value there would mean nothing.
inline constexpr std::string_view GateShortOfPeriodText = "< 1 period";

// The screen column of a place given in divisions from the plot's left edge (0..10).
std::int32_t GateColumnOfDivision(double divisions);

// The samples the columns x1 and x2 (in either order, kept to the plot) show, as the
// selected time scale zooms them: a span from the first to the last, both included.
MeasuredSpan GateSpan(std::int32_t x1, std::int32_t x2, const TScopeFrame& frame,
                      const ScopeDisplayState& state);

// The nine measurements of each channel over the gate at the selected scales. A shown
// channel with less than one period in the gate reads GateShortOfPeriodText in MEAN, RMS,
// FREQ., PERIOD and the two widths.
ParameterLabels MeasureGate(const TScopeFrame& frame, const ScopeDisplayState& state,
                            std::int32_t x1, std::int32_t x2);

// The gate's columns over the plot's height.
PixelBox GateBox(std::int32_t x1, std::int32_t x2);

// The shading of the gate: a dim colour under the graticule (only the background within
// the box changes), so traces and the grid stay as they are drawn.
inline constexpr ColorRef GateShadeColor = 0x402818;
void DrawGateShading(std::int32_t x1, std::int32_t x2, ScopeRaster& raster);

}  // namespace wavetrak
