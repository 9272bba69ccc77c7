#pragma once

#include <string>

#include "scope/render/ScopeRaster.h"

namespace wavetrak {

// Any screen picture as SVG, pixel for pixel: one user unit a pixel, each run of equal
// pixels of a row one rectangle, a path per colour. For pictures that are not one frame's
// scene (an intensity-graded one has hundreds of shades). The size is the raster's times
// the scale (1..8; outside it, the nearest).
std::string RasterSvg(const ScopeRaster& raster, int scale);

}  // namespace wavetrak
