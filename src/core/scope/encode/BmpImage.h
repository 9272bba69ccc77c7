#pragma once

#include <string>

#include "scope/render/ScopeRaster.h"

namespace wavetrak {

// The picture as a 24-bit uncompressed Windows bitmap file (rows bottom-up, BGR).
std::string EncodeBmp(const ScopeRaster& raster);

}  // namespace wavetrak
