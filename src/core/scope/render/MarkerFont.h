#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "scope/render/ScopeRaster.h"

namespace wavetrak {

// The few characters the channel markers show, drawn from a built-in 8 by 12 cell font
// so the picture is the same on every machine.
inline constexpr int GlyphWidth = 8;
inline constexpr int GlyphHeight = 12;

// One row a byte, the leftmost pixel in the high bit.
using GlyphRows = std::array<std::uint8_t, GlyphHeight>;

// The glyph of '1', '2' or 'M'; none for any other character.
std::optional<GlyphRows> MarkerGlyph(char character);

// The character's whole cell at (left, top): background pixels in back, glyph pixels in
// text. A character without a glyph draws the background only.
void DrawMarkerText(ScopeRaster& raster, std::int64_t left, std::int64_t top, char character,
                    ColorRef text, ColorRef back);

}  // namespace wavetrak
