#pragma once

#include <string>

#include "scope/render/ScaledPicture.h"
#include "scope/trend/TrendPlotLayout.h"

namespace wavetrak {

// The trend plot's colours: a white page with a light grid at the ticks, the frame and the
// text black, the line blue.
inline constexpr ColorRef TrendPageColor = 0xFFFFFF;
inline constexpr ColorRef TrendGridColor = 0xC8C8C8;
inline constexpr ColorRef TrendInkColor = 0x000000;
inline constexpr ColorRef TrendLineColor = 0xC80000;

// The laid-out plot as pixels: the grid at the ticks, the frame, the line (each run a
// 1-pixel line through its points, a lone point a 3 x 3 dot), the labels, the title and the
// message in the plot's font. The same layout always gives the same pixels.
RgbImage DrawTrendPlot(const TrendPlotLayout& layout);

// The same picture as SVG, one user unit a pixel: the grid and frame as whole-pixel boxes,
// each run a polyline through the pixels' centres, the texts in Liberation Sans. Elements
// carry ids: "grid", "frame", "line", "value-labels", "time-labels", "title", "message".
std::string TrendPlotSvg(const TrendPlotLayout& layout);

}  // namespace wavetrak
